// One order as the entry and correction commands write it: the values of the order
// dialog's fields, the stored form of each column, the three-line texts and the list
// row built from the fields. Plain functions, no widgets.
#pragma once

#include "data/NaloziTekstovi.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class DbParam;
class DbQuery;

// Three lines of a party or purpose text; threeLines (platform/TextLines.h) splits a stored one.
using TriLinije = std::array<QString, 3>;

// The fields of the order dialog.
struct PoljaNaloga
{
    TriLinije platilac, opis, primalac;
    std::optional<int> sifra;       // nothing: the field is empty
    QString valuta;
    double iznos = 0;
    std::optional<int> mod1;
    QString poz1;
    QString rn1;
    std::optional<int> mod2;
    QString poz2;
    QString rn2;
    bool odobrenjePrikazano = true; // the credit block (rn_2, mod_2, poz_2) is shown
    QString mesto;
    QDate datum;                    // invalid: the picker is empty
    QDate dValute;
    bool hitno = false;
};

// Which statement the fields go into: they differ in the code and the credit block.
enum class UpisNaloga { Novi, Korekcija };

// The three lines, each followed by CR LF, the last one too; empty lines stay.
QString SpojiTriLinije(const TriLinije &linije);

// sif_pl: a new order stores an empty field as NULL and any value (0 included) as it
// is; the correction stores an empty field and 0 as NULL.
void PostaviSifruPlacanja(DbParam &param, std::optional<int> sifra, UpisNaloga upis);
// A model field: an empty field is stored as 0.
void PostaviModel(DbParam &param, std::optional<int> model);

// The statements, as their lines.
QStringList SqlNovogNaloga();      // parameters :id_vrste and the sixteen columns
QStringList SqlKorekcijeNaloga();  // the sixteen columns and :ID
// Binds the sixteen column parameters shared by both statements.
void PostaviKoloneNaloga(DbQuery &upit, const PoljaNaloga &polja, UpisNaloga upis);

// What the list row of these fields shows after "Br." (the amount goes in its TNalozi).
StavkaNaloga StavkaIzPolja(const PoljaNaloga &polja);

// The payment code a new order starts with: the option of the transfer order at kind
// position 0, that of the deposit order at position 1, read as a decimal integer (0 when
// it is empty or no number); 0 at any other position.
int PocetnaSifraPlacanja(int pozicijaVrste, const QString &sifPlPrenos, const QString &sifPlUplata);

// The settings of "Opcije.ini" as a plain struct: every key with its default, read from
// and written to the file by one table of keys. List positions are positions, not ids.
#pragma once

#include <QList>
#include <QSet>
#include <QString>

struct Opcije
{
    // [Program]
    int ActivePage = 4;
    int IdFirmeDef = 1;
    int IdJediniceDef = 1;
    int idBankaPMDef = 0;
    int BrKopija = 1;
    bool AutoFil = true;
    bool BezDatuma = true;
    int id_vrste = 0;
    int id_statusa = 0;
    int id_onprintstatus = 1;
    int id_onexportstatus = 2;
    int Width = 840;
    int Height = 600;
    bool WS = false;
    // [Opcije]
    int PrinterVir = 0;
    int PrinterVirTip = 1;
    QString valuta = QStringLiteral("RSD");
    QString sifPlUplata = QStringLiteral("189");
    QString sifPlPrenos = QStringLiteral("221");
    int PapirTip = 0;
    int PapirVel = 27;
    int PapirOrent = 0;
    int PlatilacPrimalac = 0;
    bool BlankoNalog = true;
    bool BrKopijaNaloga = true;
    bool AutoKorekcijaRN = false;
    bool VrstaPismaMatricniLatinica = true;
    bool VrstaPismaMatricniCirilica = false;
};

// The keys the program reads at start and writes at exit, in the file's order.
QStringList KljuceviOpcija();

// The settings of the file (a missing file or key gives the default).
Opcije ProcitajOpcije(const QString &putanja);
// Writes the given keys of the settings into the file, keeping everything else it holds;
// with no keys the file is left alone.
void UpisiOpcije(const QString &putanja, const Opcije &opcije, const QSet<QString> &kljucevi);
// A key's value as the file stores it ("1"/"0" for booleans).
QString TekstOpcije(const Opcije &opcije, const QString &kljuc);

// The paper margins of layout kind tip (0 or 1), read and written apart from the rest by
// the options page's own button.
struct Margine
{
    int top = 0;
    int left = 0;
    bool prikazLinije = false;
};
Margine ProcitajMargine(const QString &putanja, int tip);
void UpisiMargine(const QString &putanja, int tip, const Margine &m);

// One payment order: a row of `nalozi` (or of `sabloni_stavke`) as the whole program
// reads it: the order dialog and its checks, the list, the printing and the export.
// Texts are kept as stored, in UTF-8: the files and print jobs are made of those bytes,
// and the dialog converts only the handful it shows.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstring>
#include <functional>
#include <optional>

class DbQuery;
class DbRow;

struct Nalog
{
    qint32 id = 0;
    qint32 idVrste = 0;
    QByteArray platilac;  // three lines (name, address, place), each ended by CR LF
    QByteArray primalac;
    QByteArray opis;  // three purpose lines
    std::optional<qint64> sifPl;  // payment code; none for NULL
    QByteArray valuta;
    double iznos = 0;
    std::optional<qint64> mod1;  // debit model; none for NULL and for a model stored as ''
    QByteArray poz1;
    QByteArray rnPl;  // payer account
    std::optional<qint64> mod2;  // credit model
    QByteArray poz2;
    QByteArray rnPr;  // payee account
    QByteArray mesto;
    QDate datum;  // issue date; invalid for NULL
    QDate dValute;  // value date; invalid for NULL
    bool hitno = false;
    qint32 idStatusa = 1;
    bool obrisan = false;
    std::optional<qint32> idSablona;
};

// Orders as they come, one by one: a call hands each of them to the function it is given
// (each record valid during its call), so whoever uses them need not hold them all.
using NaNalog = std::function<void(const Nalog &)>;
using NaloziRedom = std::function<void(const NaNalog &)>;
// The orders of a list, in its order.
NaloziRedom Redom(const QList<Nalog> &nalozi);

// Puts `bajtovi` into `u`, in the room `u` already has where it is enough: a record read
// row after row then allocates nothing for its texts once they have grown. A text shared
// with a kept copy of the record (a list of orders) stays shared where the bytes are the
// same (the payer of one order after another), else gets a room of its exact size.
inline void UpisiTekst(QByteArray &u, QByteArrayView bajtovi)
{
    if (!u.isDetached() || u.capacity() < bajtovi.size()) {
        if (u != bajtovi)
            u = bajtovi.toByteArray();
        return;
    }
    u.resize(bajtovi.size());
    if (!bajtovi.isEmpty())
        std::memcpy(u.data(), bajtovi.data(), size_t(bajtovi.size()));
}

// Three lines of a party or purpose text, as the dialog shows them.
using TriLinije = std::array<QString, 3>;

// Lines 1 to 3 of a stored three-line text (split at CR LF, LF or CR; missing lines empty).
TriLinije Linije(const QByteArray &tekst);
// The stored form: the three lines, each followed by CR LF, the last one too.
QByteArray SpojiLinije(const TriLinije &linije);

// The columns of `nalozi`, in table order, and their names there.
enum class KolonaTabele {
    Id,
    IdVrste,
    Platilac,
    Primalac,
    SifPl,
    Opis,
    Valuta,
    Iznos,
    Mod1,
    Poz1,
    RnPl,
    Mod2,
    Poz2,
    RnPr,
    Mesto,
    Datum,
    DValute,
    Hitno,
    IdStatusa,
    Obrisan,
    IdSablona
};
constexpr int BrojKolonaTabele = int(KolonaTabele::IdSablona) + 1;
// The names, at the positions of KolonaTabele.
const QStringList &ImenaKolonaTabele();

// Reads orders from the rows of an open query over `nalozi` (select * or any subset of
// its columns; missing columns keep their defaults). The columns are looked up once.
// Texts selected "as blob" come as their bytes; a model or code stored as text is read
// as a number, and as none when the text is empty.
class CitacNaloga
{
public:
    explicit CitacNaloga(const DbQuery &upit);
    // The order in the query's current row.
    Nalog procitaj() const;

private:
    const DbQuery &m_upit;
    std::array<int, BrojKolonaTabele> m_kolone;
};

// The same for the rows of DbQuery::forEachRow, without a copy of the row: the columns
// are looked up in the first row, and every row is read into one record, whose texts
// keep their room from row to row. Texts come as the row's bytes: select them "as blob"
// to get what CitacNaloga gives.
class CitacRedaNaloga
{
public:
    explicit CitacRedaNaloga(const DbRow &red);
    // The order in this row; valid until the next call.
    const Nalog &procitaj(const DbRow &red);

private:
    std::array<int, BrojKolonaTabele> m_kolone;
    Nalog m_nalog;
};

// A model or payment code as digits for the files: empty for none and for 0.
QByteArray BrojBezNule(std::optional<qint64> broj);
// A model or payment code as digits: empty for none only.
QByteArray BrojIliPrazno(std::optional<qint64> broj);

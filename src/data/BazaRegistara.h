// The statements on the client and payment-code registers, as named operations over
// the session's queries (closed after every operation, also on failure). Every
// writing operation runs in one unit of work.
//
// The search texts of the two list pages reach their statements as the parameter
// :trazi inside "like '%' || :trazi || '%'": "%" and "_" in them keep their pattern
// meaning, and an apostrophe is just an apostrophe.
#pragma once

#include "data/Komitent.h"
#include "data/RedoviRegistra.h"
#include "data/TPartner.h"
#include "platform/DbError.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class DbQuery;
class DbTransaction;

// One payment code with its description.
struct SifraPlacanja
{
    qint64 sifra = 0;
    QString opis;
};

// A new or corrected payment code that another row already has.
class SifraPostoji : public DbError
{
public:
    explicit SifraPostoji(qint32 sifra);
    qint32 sifra;
};

// The client list's statement: every client with the search text :trazi anywhere in its
// name, address, place or any of its accounts, at most `limit` rows (-1: all).
QStringList PretragaKomitenata(int limit);
// The payment-code list's statement: every code with :trazi anywhere in the code's
// decimal digits or its description, at most `limit` rows (-1: all).
QStringList PretragaSifara(int limit);

class BazaRegistara
{
public:
    // For the searches and list fills only: the writing operations need the other form.
    explicit BazaRegistara(DbQuery &upit) : m_upit(upit) {}
    // `upit1` walks the orders while `upit` writes clients (UpisiKomitenteIzNaloga).
    BazaRegistara(DbQuery &upit, DbTransaction &transakcije, DbQuery &upit1)
        : m_upit(upit), m_upit1(&upit1), m_transakcije(&transakcije)
    {}

    // Every client, as the order dialog's searches offer them.
    QList<TPartner> KomitentiZaPretragu();
    // The payment codes beginning with this digit ('2' for orders with a credit side,
    // '1' for deposit orders).
    QList<SifraPlacanja> SifrePlacanja(QChar prvaCifra);

    // ---- clients ----
    // The client list's rows in the database's order: value the id, texts name,
    // address, place and chosen account.
    RedoviRegistra KomitentiZaListu(const QString &trazi, int limit);
    // The stored client; a chosen position outside its account list reads as none, and a
    // client that is not there as one without accounts.
    Komitent ProcitajKomitenta(qint32 id);
    // Stores a new client and returns its id.
    qint32 UnesiKomitenta(const Komitent &k);
    // Rewrites the client k.id (the postal code stays).
    void IspraviKomitenta(const Komitent &k);
    // Deletes the clients for good.
    void ObrisiKomitente(const QList<qint32> &idovi);
    // Creates a client from the payer and then the payee of each of the orders whose name
    // (the first line) no client has yet; each is committed at once. `pozicijaVrste` is the
    // order kind's list position, which decides the payer's account values. Returns the
    // number of clients created.
    int UpisiKomitenteIzNaloga(const QList<qint32> &idNaloga, int pozicijaVrste);

    // ---- payment codes ----
    // The code list's rows in the database's order: value the code, texts the code in
    // decimal and the description.
    RedoviRegistra SifreZaListu(const QString &trazi, int limit);
    // SifraPostoji when the code is taken.
    void UnesiSifru(qint32 sifra, const QString &opis);
    // Gives the row of code `stara` the code `nova` and the description; SifraPostoji when
    // `nova` is another row's code.
    void IspraviSifru(qint32 stara, qint32 nova, const QString &opis);
    void ObrisiSifru(qint32 sifra);

private:
    // The account columns of a client being inserted; none: NULL in all three.
    struct RacuniZaUpis
    {
        QString brRn;
        QString listaRn;
        qint32 idRn = -1;
    };
    void unesiKomitenta(const QString &naziv, const QString &adresa, const QString &mesto,
                        const std::optional<RacuniZaUpis> &racuni);
    bool postojiKomitent(const QString &naziv);
    bool postojiSifra(qint32 sifra);
    DbTransaction &transakcije() const;

    DbQuery &m_upit;
    DbQuery *m_upit1 = nullptr;
    DbTransaction *m_transakcije = nullptr;
};

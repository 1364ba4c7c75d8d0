// The bulk corrections of the orders page: one column, or one pair of columns, set to the
// same value in every order of an id list. Each is one statement
// "update nalozi set ... where " + UslovIdova(), in its own unit of work, so a correction
// that fails leaves every order as it was. The query is closed after every operation.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class DbQuery;
class DbTransaction;

class KorekcijeNaloga
{
public:
    KorekcijeNaloga(DbQuery &upit, DbTransaction &transakcije) : m_upit(upit), m_transakcije(transakcije) {}

    // The purpose text as stored: the lines, each followed by CR LF, the last one too.
    static QByteArray TekstOpisa(const QString &linija1, const QString &linija2, const QString &linija3);

    // opis: the stored three-line text (TekstOpisa).
    void PostaviOpis(const QList<qint32> &ids, const QByteArray &opis);
    // The dates are whole days; an invalid date stores NULL.
    void PostaviDatum(const QList<qint32> &ids, const QDate &datum);
    void PostaviDatumValute(const QList<qint32> &ids, const QDate &datum);
    // Issue and value date, one value for both (invalid: both NULL).
    void PostaviDatume(const QList<qint32> &ids, const QDate &datum);
    // None: NULL.
    void PostaviSifruPlacanja(const QList<qint32> &ids, std::optional<qint64> sifra);
    // The text as it is (an empty text stays an empty text); none: NULL.
    void PostaviValutu(const QList<qint32> &ids, const std::optional<QString> &valuta);
    void PostaviIznos(const QList<qint32> &ids, double iznos);
    // Model and reference of the debit side (mod_1, poz_1) and of the credit side (mod_2, poz_2).
    void PostaviZaduzenje(const QList<qint32> &ids, qint64 model, const QString &poziv);
    void PostaviOdobrenje(const QList<qint32> &ids, qint64 model, const QString &poziv);

private:
    // Runs `set` ("update nalozi set ...") on the orders of `ids` after `vezi` bound its
    // parameters, and commits.
    template <typename Vezi>
    void izvrsi(const char *set, const QList<qint32> &ids, Vezi vezi);

    DbQuery &m_upit;
    DbTransaction &m_transakcije;
};

// Test data for the benchmarks: a fresh baza.db (from resources/schema.sql) holding N
// realistic transfer orders in preparation: Serbian names and places with č ć š đ ž,
// three-line texts ending in CR LF, canonical accounts, payment codes, models,
// references, issue dates (value dates for most) and amounts. The same seed gives the
// same database. Orders get the ids 1 to N.
#pragma once

#include <sqlite3.h>

#include <QByteArray>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <stdexcept>

namespace bench {

namespace detail {

// The name lists hold UTF-8 literals and are turned into QString with fromUtf8, so the letters č ć
// š đ ž reach the database intact.
inline const char *const kImena[] = {"Đorđe",  "Milica",  "Nikola",  "Jelena",  "Dušan",  "Ana",     "Živko",
                                     "Ivana",  "Miloš",   "Snežana", "Vuk",     "Jovana", "Čedomir", "Tamara",
                                     "Željko", "Dragana", "Stevan",  "Gordana", "Bojan",  "Ljiljana"};
inline const char *const kPrezimena[] = {"Petrović",   "Jovanović", "Đukić", "Nikolić", "Marković", "Živković",
                                         "Stojanović", "Šarić",     "Ilić",  "Čolić",   "Pavlović", "Kovačević",
                                         "Lazić",      "Božić",     "Tošić", "Mićić"};
inline const char *const kFirme[] = {"Žitopromet",  "Čačanska banja", "Šumadija sajam",      "Đerdap turist",
                                     "Građevinar",  "Mlekara Šabac",  "Elektrodistribucija", "Vodovod i kanalizacija",
                                     "Informatika", "Putevi Srbije",  "Štamparija Ćirić",    "Auto centar Đurić"};
inline const char *const kOblici[] = {"d.o.o.", "a.d.", "DOO", "preduzetnik", "JKP", "& sin d.o.o."};
inline const char *const kUlice[] = {"Kneza Miloša",  "Bulevar oslobođenja", "Cara Dušana",       "Njegoševa",
                                     "Vojvode Stepe", "Šumadijska",          "Ćirila i Metodija", "Žička",
                                     "Đure Jakšića",  "Karađorđeva",         "Svetog Save",       "Gospodar Jevremova"};
inline const char *const kMesta[] = {"11000 Beograd",  "21000 Novi Sad", "34000 Kragujevac", "18000 Niš",
                                     "32000 Čačak",    "15000 Šabac",    "31000 Užice",      "24000 Subotica",
                                     "36000 Kraljevo", "37000 Kruševac", "Požarevac",        "Zaječar"};
inline const char *const kSvrhe[] = {
    "Plaćanje po računu", "Avansna uplata", "Zakup poslovnog prostora", "Usluge održavanja", "Nabavka robe",
    "Komunalne usluge",   "Porez na dobit", "Doprinosi za zarade",      "Članarina",         "Troškovi prevoza"};
inline const char *const kMeseci[] = {"januar", "februar", "mart",      "april",   "maj",      "jun",
                                      "jul",    "avgust",  "septembar", "oktobar", "novembar", "decembar"};
inline const int kBanke[] = {160, 205, 265, 170, 325, 840, 155, 250, 355, 190};
inline const int kSifre[] = {221, 253, 289, 240, 254, 290, 220, 231};

// Picks one element of a fixed-size array with equal chance; N comes from the array's type, so
// adding a name to a list needs no other change. Each call draws once from `g`, so the order of
// calls decides what a given seed yields.
template <typename T, size_t N>
const T &izaberi(std::mt19937 &g, const T (&niz)[N])
{
    return niz[std::uniform_int_distribution<size_t>(0, N - 1)(g)];
}

// Builds an account as bank-number-check: a bank from kBanke, a number from 1 to 99999999 padded
// to 13 digits and two digits drawn from 0 to 99; for example 160, 1234 and 5 give
// "160-0000000001234-05".
inline QString racun(std::mt19937 &g)
{
    std::uniform_int_distribution<long long> broj(1, 99999999);
    std::uniform_int_distribution<int> kontrolni(0, 99);
    return QStringLiteral("%1-%2-%3")
        .arg(izaberi(g, kBanke))
        .arg(broj(g), 13, 10, QLatin1Char('0'))
        .arg(kontrolni(g), 2, 10, QLatin1Char('0'));
}

// Three CR LF-ended lines: a firm with its legal form (6 in 10 draws) or a person, then street and
// house number 1 to 180, then a place from kMesta. An example is "Vuk Ilić\r\nŽička 12\r\n18000
// Niš\r\n".
inline QString strana(std::mt19937 &g)
{
    const QString crlf = QStringLiteral("\r\n");
    std::uniform_int_distribution<int> broj(1, 180);
    QString ime;
    if (std::bernoulli_distribution(0.6)(g))
        ime = QString::fromUtf8(izaberi(g, kFirme)) + QLatin1Char(' ') + QString::fromUtf8(izaberi(g, kOblici));
    else
        ime = QString::fromUtf8(izaberi(g, kImena)) + QLatin1Char(' ') + QString::fromUtf8(izaberi(g, kPrezimena));
    return ime + crlf + QString::fromUtf8(izaberi(g, kUlice)) + QLatin1Char(' ') + QString::number(broj(g)) + crlf
        + QString::fromUtf8(izaberi(g, kMesta)) + crlf;
}

// Midnight of `d` as a real day number, counted from 1899-12-30 taken as 2415018.5; 2024-01-01 is
// 45292 days later, giving 2460310.5.
inline double julian(const QDate &d) { return double(QDate(1899, 12, 30).daysTo(d)) + 2415018.5; }

// Owns one connection and closes it when it goes out of scope, so every throw below still closes
// the file.
struct Baza
{
    sqlite3 *db = nullptr;
    ~Baza() { sqlite3_close(db); }
    // Throws with the connection's latest error text.
    [[noreturn]] void greska() const { throw std::runtime_error(sqlite3_errmsg(db)); }
    // sqlite3_exec runs every statement in the string, which lets the whole schema file run in one
    // call.
    void exec(const char *sql) const
    {
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            greska();
    }
};

}  // namespace detail

// Creates `putanja` afresh from the schema and inserts `brojNaloga` orders in one transaction,
// dated over `brojDana` days from `pocetak` (the year 2024 unless given).
inline void GenerisiBazu(const QString &putanja, int brojNaloga, unsigned seme = 20240305,
                         const QDate &pocetak = QDate(2024, 1, 1), int brojDana = 366)
{
    using namespace detail;
    // Removing the old file first makes the schema run on a new, empty database, so earlier rows
    // never add to the count.
    QFile::remove(putanja);
    // The schema's path comes from the TORVELA_SCHEMA macro.
    QFile schema(QStringLiteral(TORVELA_SCHEMA));
    if (!schema.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read schema.sql");

    Baza b;
    if (sqlite3_open(putanja.toUtf8().constData(), &b.db) != SQLITE_OK)
        b.greska();
    b.exec(schema.readAll().constData());
    // One transaction around all inserts, committed at the end; without it each insert would be
    // its own transaction and the generation far slower.
    b.exec("BEGIN");

    sqlite3_stmt *st = nullptr;
    // Prepared once and reused for every order. Parameters 1 to 15 follow the column list from
    // platilac to hitno; id_vrste is always 1 and valuta always 'RSD'.
    if (sqlite3_prepare_v2(b.db,
                           "insert into nalozi (id_vrste, platilac, primalac, sif_pl, opis, valuta, iznos, mod_1, "
                           "poz_1, rn_pl, mod_2, poz_2, rn_pr, mesto, datum, d_valute, hitno) "
                           "values (1, ?, ?, ?, ?, 'RSD', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                           -1, &st, nullptr)
        != SQLITE_OK)
        b.greska();

    // Every random value below comes from this one generator, so the seed alone fixes the content.
    // Changing the order or number of draws changes the database made for the same seed.
    std::mt19937 g(seme);
    // The median amount is e^9, about 8103.
    std::lognormal_distribution<double> iznos(9.0, 1.6);  // mostly thousands to tens of thousands
    // std::max keeps the range valid when brojDana is 0 or negative. With 366 days the offsets run
    // from 0 to 365, all of the leap year 2024.
    std::uniform_int_distribution<int> dan(0, std::max(brojDana, 1) - 1);
    // A value date lies 0 to 5 days after the issue date.
    std::uniform_int_distribution<int> pomak(0, 5);
    // Serves both the invoice numbers and the payment references.
    std::uniform_int_distribution<int> poziv(1, 999999);
    const QString crlf = QStringLiteral("\r\n");

    // Payers are few (the firm's own accounts), payees many.
    QString platioci[3], racuniPlatilaca[3];
    // Only three payers are made, each with its own account, before any order is drawn.
    for (int i = 0; i < 3; ++i) {
        platioci[i] = strana(g);
        racuniPlatilaca[i] = racun(g);
    }

    // SQLITE_TRANSIENT makes SQLite copy the text, which is required because the UTF-8 buffer `u`
    // is gone when the lambda returns.
    const auto tekst = [&](int i, const QString &v) {
        const QByteArray u = v.toUtf8();
        sqlite3_bind_text(st, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
    };
    for (int n = 0; n < brojNaloga; ++n) {
        // One index picks both the payer's text and its account, so rn_pl always matches platilac.
        const int p = std::uniform_int_distribution<int>(0, 2)(g);
        const QDate datum = pocetak.addDays(dan(g));
        const bool model97 = std::bernoulli_distribution(0.7)(g);
        const QString mesec = QString::fromUtf8(kMeseci[datum.month() - 1]);

        tekst(1, platioci[p]);
        tekst(2, strana(g));
        sqlite3_bind_int(st, 3, izaberi(g, kSifre));
        // Three CR LF-ended lines: the purpose, "za <month> <year>", then an invoice line in 3 of
        // 10 draws, else empty. For example "Članarina\r\nza mart 2024\r\n\r\n".
        tekst(4,
              QString::fromUtf8(izaberi(g, kSvrhe)) + crlf + QStringLiteral("za ") + mesec + QLatin1Char(' ')
                  + QString::number(datum.year()) + crlf
                  + (std::bernoulli_distribution(0.3)(g) ? QStringLiteral("faktura br. %1").arg(poziv(g)) : QString())
                  + crlf);
        // Caps at 5000000 and rounds to cents: 1234.5678 becomes 123456.78, rounded to 123457, so
        // 1234.57.
        sqlite3_bind_double(st, 5, std::round(std::min(iznos(g), 5.0e6) * 100.0) / 100.0);
        sqlite3_bind_int(st, 6, 0);
        tekst(7, QString());
        tekst(8, racuniPlatilaca[p]);
        // Model 97 in 7 of 10 orders, with the reference "number-month", such as "4821-3".
        // Otherwise the model is 0 with a bare number.
        sqlite3_bind_int(st, 9, model97 ? 97 : 0);
        tekst(10, model97 ? QStringLiteral("%1-%2").arg(poziv(g)).arg(datum.month()) : QString::number(poziv(g)));
        tekst(11, racun(g));
        const QString mesto = QString::fromUtf8(izaberi(g, kMesta));
        // The coded places have a five-digit code and a space, so mid(6) turns "11000 Beograd"
        // into "Beograd". Entries without a code, such as "Zaječar", are kept whole.
        tekst(12, mesto.front().isDigit() ? mesto.mid(6) : mesto);  // without the postal code
        sqlite3_bind_double(st, 13, julian(datum));
        // In 8 of 10 orders a value date is set; in the rest d_valute stays NULL.
        if (std::bernoulli_distribution(0.8)(g))
            sqlite3_bind_double(st, 14, julian(datum.addDays(pomak(g))));
        else
            sqlite3_bind_null(st, 14);
        // About one order in ten is urgent.
        sqlite3_bind_int(st, 15, std::bernoulli_distribution(0.1)(g) ? 1 : 0);
        // The statement is finalized before the throw, so the connection has no open statement
        // when Baza's destructor closes it.
        if (sqlite3_step(st) != SQLITE_DONE) {
            sqlite3_finalize(st);
            b.greska();
        }
        // Reset lets the same statement run again; every parameter is bound anew on the next pass.
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    b.exec("COMMIT");
}

// GenerisiBazu as baza.db in `dir`, reporting the time it took and the file's size;
// returns the file's path.
inline QString GenerisiBazuU(const QTemporaryDir &dir, int brojNaloga, const QDate &pocetak = QDate(2024, 1, 1),
                             int brojDana = 366)
{
    // The seed is passed explicitly because pocetak and brojDana follow it in GenerisiBazu's
    // parameter list.
    const QString baza = dir.filePath(QStringLiteral("baza.db"));
    QElapsedTimer t;
    t.start();
    GenerisiBazu(baza, brojNaloga, 20240305, pocetak, brojDana);
    // The size is in millions of bytes.
    std::printf("baza.db with %d orders made in %.0f ms (%.1f MB)\n", brojNaloga, t.nsecsElapsed() / 1e6,
                QFileInfo(baza).size() / 1e6);
    return baza;
}

}  // namespace bench

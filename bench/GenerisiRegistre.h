// Test data for the register benchmarks: a fresh baza.db (from resources/schema.sql)
// holding N clients with three accounts each (the second one chosen) and M payment codes
// with descriptions. Serbian names, addresses and places with č ć š đ ž. The same seed
// gives the same database.
#pragma once

#include "GenerisiBazu.h"

namespace bench {

// Makes a new database and inserts brojKomitenata clients, then brojSifara payment codes, all in
// one transaction committed at the end. The codes run from 100 to 99 + brojSifara: with 10000
// codes, 100 to 10099.
inline void GenerisiRegistre(const QString &putanja, int brojKomitenata, int brojSifara, unsigned seme = 20261214)
{
    using namespace detail;
    QFile::remove(putanja);
    QFile schema(QStringLiteral(TORVELA_SCHEMA));
    if (!schema.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read schema.sql");

    Baza b;
    if (sqlite3_open(putanja.toUtf8().constData(), &b.db) != SQLITE_OK)
        b.greska();
    b.exec(schema.readAll().constData());
    b.exec("BEGIN");

    sqlite3_stmt *st = nullptr;
    // id_rn is always 1.
    if (sqlite3_prepare_v2(b.db, "insert into komitenti (naziv,adresa,mesto,br_rn,lista_rn,id_rn) values (?,?,?,?,?,1)",
                           -1, &st, nullptr)
        != SQLITE_OK)
        b.greska();
    std::mt19937 g(seme);
    // SQLITE_TRANSIENT copies the text before the temporary UTF-8 buffer dies.
    const auto tekst = [&](int i, const QString &v) {
        const QByteArray u = v.toUtf8();
        sqlite3_bind_text(st, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
    };
    // Runs one insert and readies the statement for the next; on failure it finalizes before the
    // throw, so Baza's destructor closes a connection with no open statement.
    const auto korak = [&] {
        if (sqlite3_step(st) != SQLITE_DONE) {
            sqlite3_finalize(st);
            b.greska();
        }
        sqlite3_reset(st);
    };
    std::uniform_int_distribution<int> broj(1, 180);
    for (int n = 0; n < brojKomitenata; ++n) {
        const QString naziv = std::bernoulli_distribution(0.6)(g)
            ? QString::fromUtf8(izaberi(g, kFirme)) + QLatin1Char(' ') + QString::fromUtf8(izaberi(g, kOblici))
            : QString::fromUtf8(izaberi(g, kImena)) + QLatin1Char(' ') + QString::fromUtf8(izaberi(g, kPrezimena));
        // All three accounts are drawn before the other fields. br_rn gets the second one, and
        // lista_rn gets all three, each ending in CR LF.
        const QString r1 = racun(g), r2 = racun(g), r3 = racun(g);
        tekst(1, naziv);
        tekst(2, QString::fromUtf8(izaberi(g, kUlice)) + QLatin1Char(' ') + QString::number(broj(g)));
        tekst(3, QString::fromUtf8(izaberi(g, kMesta)));
        tekst(4, r2);
        tekst(5, r1 + QStringLiteral("\r\n") + r2 + QStringLiteral("\r\n") + r3 + QStringLiteral("\r\n"));
        korak();
    }
    sqlite3_finalize(st);

    // The finalized handle is reused for the second statement; tekst and korak still refer to
    // `st`, so they bind and step this one.
    if (sqlite3_prepare_v2(b.db, "insert into sifre_placanja (sifra,opis) values (?,?)", -1, &st, nullptr) != SQLITE_OK)
        b.greska();
    for (int n = 0; n < brojSifara; ++n) {
        sqlite3_bind_int(st, 1, 100 + n);
        tekst(2, QString::fromUtf8(izaberi(g, kSvrhe)) + QStringLiteral(" - ") + QString::fromUtf8(izaberi(g, kFirme)));
        korak();
    }
    sqlite3_finalize(st);
    b.exec("COMMIT");
}

}  // namespace bench

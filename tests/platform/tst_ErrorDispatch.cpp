// The error dialog's first line. Before a commit: what the command did not do, then the
// engine's bare text in Serbian with its own words in brackets (a sentence of the
// program's own stays as it is). After a commit: what was saved, what failed after it,
// and whether the list in view shows the database again.
#include "platform/ErrorDispatch.h"

#include "data/SesijaBaze.h"
#include "platform/DbError.h"
#include "platform/Prompts.h"

#include "ScriptedPrompts.h"
#include "TestDatabase.h"

#include <QtTest>
#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace {

// First text of every errors::Command in these tests, the sentence the dialog starts with when
// nothing was committed; the engineCauses rows build their expected message on it.
const QString kNijeIzvrsen = "Uvoz nije izvršen i nijedan red nije upisan";
// Second text of a Command: the dialog starts with this one instead once a commit has happened
// while the command exists, as the afterTheCommit rows show.
const QString kUpisano = "Uvoz je izvršen i svi redovi su upisani";

// Turns a row's vrsta into a throw so that errors::guarded meets a different exception type per
// row; any kind not named here, such as "own", becomes std::runtime_error carrying tekst.
[[noreturn]] void baci(const QString &vrsta, const QString &tekst)
{
    if (vrsta == "db")
        throw DbError(tekst);
    if (vrsta == "bad_alloc")
        throw std::bad_alloc();
    // The "no thread" row expects the local std::strerror(EAGAIN) text in brackets, so the check
    // holds whatever wording the C library uses for this code.
    if (vrsta == "system")
        throw std::system_error(EAGAIN, std::generic_category());
    throw std::runtime_error(tekst.toStdString());
}

}  // namespace

class TestErrorDispatch : public QObject
{
    Q_OBJECT
private slots:
    // Each row holds what to throw, the engine's text and the whole expected first line:
    // kNijeIzvrsen, then a cause with the engine's own text in brackets.
    void engineCauses_data()
    {
        QTest::addColumn<QString>("vrsta");  // what is thrown: DbError, bad_alloc, system_error, the program's own
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("poruka");
        // %1 takes the engine's text, so "database is locked" expects kNijeIzvrsen + ": baza je
        // zauzeta drugim programom (database is locked).".
        const QString zauzeta = ": baza je zauzeta drugim programom (%1).";
        const QString pun = ": disk je pun (%1).";
        const QString disk = ": greška diska pri čitanju ili upisu (%1).";
        const QString memorija = ": nema dovoljno memorije (%1).";
        const QString ostecena = ": fajl baze je oštećen ili nije baza podataka (%1).";
        // Substitutes tekst into the cause template, so rows sharing a template differ only in the
        // text they quote.
        const auto red = [&](const char *ime, const char *vrsta, const QString &tekst, const QString &uzrok) {
            QTest::newRow(ime) << vrsta << tekst << kNijeIzvrsen + uzrok.arg(tekst);
        };
        red("locked", "db", "database is locked", zauzeta);
        red("table locked", "db", "database table is locked", zauzeta);
        red("full", "db", "/p/baza.db: database or disk is full", pun);
        // "disk I/O error" alone does not choose the cause: the system's reason in brackets does,
        // giving a full disk here, a lack of memory for "Cannot allocate memory" and the disk
        // error otherwise.
        red("full, the system's reason", "db", "/p/baza.db: disk I/O error (No space left on device)", pun);
        red("I/O error", "db", "/p/baza.db: disk I/O error (Input/output error)", disk);
        red("I/O error for want of memory", "db", "/p/baza.db: disk I/O error (Cannot allocate memory)", memorija);
        red("the database's out of memory", "db", "out of memory", memorija);
        red("read-only", "db", "attempt to write a readonly database",
            ": u bazu se ne može upisivati, otvorena je samo za čitanje (%1).");
        red("not a database", "db", "file is not a database", ostecena);
        red("damaged", "db", "database disk image is malformed", ostecena);
        // bad_alloc has no engine text; the brackets hold std::bad_alloc and the cause is the same
        // as the database's "out of memory".
        QTest::newRow("C++ out of memory")
            << "bad_alloc" << QString() << kNijeIzvrsen + ": nema dovoljno memorije (std::bad_alloc).";
        // Text that matches no known cause gets no Serbian cause, only the engine's words in
        // brackets after kNijeIzvrsen.
        QTest::newRow("unknown database text") << "db"
                                               << "no such table: nalozi" << kNijeIzvrsen + " (no such table: nalozi).";
        QTest::newRow("no thread") << "system" << QString()
                                   << kNijeIzvrsen + " (" + QString::fromLocal8Bit(std::strerror(EAGAIN)) + ").";
        // A sentence that already tells what happened and what was not written is shown unchanged,
        // with no kNijeIzvrsen put before it.
        const QString svoja = "Red 2, kolona 5: \"Niš\" nije ceo broj. Uvoz je prekinut i nijedan red nije upisan.";
        QTest::newRow("the program's own sentence") << "own" << svoja << svoja;
    }
    void engineCauses()
    {
        QFETCH(QString, vrsta);
        QFETCH(QString, tekst);
        QFETCH(QString, poruka);
        ScriptedPrompts prompts;
        errors::guarded([&] {
            // Built inside the guarded lambda, so the Command still exists when baci throws;
            // nothing is committed, so its first text leads the message.
            const errors::Command komanda(kNijeIzvrsen, kUpisano);
            baci(vrsta, tekst);
        });
        // One entry expected: each throw shows exactly one error dialog.
        QCOMPARE(prompts.errors(), QStringList{errorDialogText(poruka)});
    }

    // A handler that names no command: the failure still says that nothing was changed.
    void withoutACommand()
    {
        ScriptedPrompts prompts;
        // No Command exists here, so the dialog opens with a general sentence of the same form,
        // followed by the same cause as with a command.
        errors::guarded([] { throw DbError("database is locked"); });
        QCOMPARE(prompts.errors(),
                 QStringList{errorDialogText("Radnja nije izvršena i ništa nije promenjeno: baza je zauzeta drugim "
                                             "programom (database is locked).")});
    }

    void afterTheCommit_data()
    {
        // "ok": the refill returns true; "fails": it throws DbError; "no list": it returns false,
        // and the message then says nothing about the list.
        QTest::addColumn<QString>("osvezavanje");  // what the window's refill does
        QTest::addColumn<bool>("komanda");  // the handler names its command
        QTest::addColumn<QString>("poruka");
        const QString greska = "; greška posle upisa: nema dovoljno memorije (std::bad_alloc).";
        QTest::newRow("list refilled") << "ok" << true << kUpisano + greska + " Lista je ponovo učitana.";
        QTest::newRow("refill fails too") << "fails" << true
                                          << kUpisano + greska
                + " Lista nije mogla biti ponovo učitana: baza je zauzeta drugim programom (database is locked).";
        QTest::newRow("a page without a list") << "no list" << true << kUpisano + greska;
        // With no Command, a general sentence about saved changes takes kUpisano's place.
        QTest::newRow("no command named")
            << "ok" << false << "Izmene su upisane u bazu" + greska + " Lista je ponovo učitana.";
    }
    // A failure after the commit: what was committed stays, what ran after it is rolled
    // back, the list in view is filled again before the dialog shows.
    void afterTheCommit()
    {
        QFETCH(QString, osvezavanje);
        QFETCH(bool, komanda);
        QFETCH(QString, poruka);
        ScriptedPrompts prompts;
        TestProgramDir dir;
        SesijaBaze sesija(dir.database());
        // guarded is given the session's transaction so that it can roll back what ran after the
        // commit; both hooks are cleared after the call, before sesija and punjenja go out of
        // scope.
        errors::setTransaction(&sesija.Transakcije);
        int punjenja = 0;
        // Counts its calls; punjenja must end at 1, so a refill that throws is not tried again.
        errors::setResync([&] {
            ++punjenja;
            if (osvezavanje == "fails")
                throw DbError("database is locked");
            return osvezavanje == "ok";
        });
        const auto upisi = [&](int sifra) {
            sesija.Upit.SQL =
                QStringList{QString("insert into sifre_placanja (sifra, opis) values (%1, 'x')").arg(sifra)};
            sesija.Upit.execute();
        };
        errors::guarded([&] {
            // Kept in an optional so that the "no command named" row runs the same body with no
            // Command in scope.
            std::optional<errors::Command> k;
            if (komanda)
                k.emplace(kNijeIzvrsen, kUpisano);
            upisi(1);
            // Commits row 1 and keeps the transaction open, so row 2 is written in it and undone
            // when the failure rolls back.
            sesija.Transakcije.commitRetaining();
            upisi(2);  // not committed: rolled back
            throw std::bad_alloc();
        });
        errors::setResync(nullptr);
        errors::setTransaction(nullptr);
        QCOMPARE(prompts.errors(), QStringList{errorDialogText(poruka)});
        QCOMPARE(punjenja, 1);
        // Read straight from the database file: "1" means row 1 stayed and row 2 was rolled back.
        QCOMPARE(testdb::scalar(dir.database(), "select group_concat(sifra) from sifre_placanja"), QString("1"));
    }

    // A command inside another (a refill after the commit, a dialog's own command): the
    // innermost that committed tells what was saved, else the innermost tells what it did not do.
    void commandWithinACommand_data()
    {
        QTest::addColumn<bool>("spoljnaUpisuje");
        QTest::addColumn<bool>("unutrasnjaUpisuje");
        QTest::addColumn<QString>("poruka");
        const QString memorija = ": nema dovoljno memorije (std::bad_alloc).";
        // The inner Command committed nothing, so the outer one, the innermost that committed,
        // tells what was saved.
        QTest::newRow("the outer one committed") << true << false << kUpisano + "; greška posle upisa" + memorija;
        // The inner Command committed, so its saved text leads although the outer Command also
        // exists.
        QTest::newRow("the inner one committed") << false << true << "Šablon je obrisan; greška posle upisa" + memorija;
        // No commit at all: the innermost Command's first text leads.
        QTest::newRow("neither committed") << false << false << "Šablon nije obrisan" + memorija;
    }
    void commandWithinACommand()
    {
        QFETCH(bool, spoljnaUpisuje);
        QFETCH(bool, unutrasnjaUpisuje);
        QFETCH(QString, poruka);
        ScriptedPrompts prompts;
        TestProgramDir dir;
        SesijaBaze sesija(dir.database());
        errors::setTransaction(&sesija.Transakcije);
        // Commits at once, so the rows show that a commit made before the inner Command exists is
        // counted for the outer one only.
        const auto upisi = [&] {
            sesija.Upit.SQL = QStringList{"insert into sabloni (naziv) values ('s')"};
            sesija.Upit.execute();
            sesija.Transakcije.commitRetaining();
        };
        errors::guarded([&] {
            const errors::Command spoljna(kNijeIzvrsen, kUpisano);
            if (spoljnaUpisuje)
                upisi();
            const errors::Command unutrasnja("Šablon nije obrisan", "Šablon je obrisan");
            if (unutrasnjaUpisuje)
                upisi();
            throw std::bad_alloc();
        });
        errors::setTransaction(nullptr);
        QCOMPARE(prompts.errors(), QStringList{errorDialogText(poruka)});
    }
};

QTEST_MAIN(TestErrorDispatch)
#include "tst_ErrorDispatch.moc"

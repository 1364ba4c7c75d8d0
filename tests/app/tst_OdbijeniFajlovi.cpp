// Files the commands that write a file the user names refuse, driven through the main
// window: one of the program's own files, however the name reaches it, and an existing
// file that may not be written. The error dialog names the file and why; nothing is
// written.
#include "NaloziFixture.h"
#include "PocetnaProbe.h"

#include "ScriptedPrompts.h"
#include "WithoutOverride.h"

#include "app/MenijiNaloga.h"
#include "platform/ErrorDispatch.h"
#include "platform/Prompts.h"
#include "platform/WholeFile.h"

#include <QAction>
#include <QtTest>
#include <sys/stat.h>

using namespace nalozi_test;

namespace {

const QString kPrimaoci = QStringLiteral("e-banking/halk/N 14.12.2026  10-30-00.txt");

// The command's error message for a file and the reason it gives.
QString poruka(const QString &komanda, const QString &fajl, const QString &razlog)
{
    return komanda == "workbook" ? QStringLiteral("Fajl %1 nije moguće snimiti: %2").arg(fajl, razlog)
                                 : QStringLiteral("Fajl \"%1\" ne može da se snimi: %2").arg(fajl, razlog);
}

// Runs the command with the first order selected; the save dialog, where it has one, is
// answered with `fajl`.
void pokreni(TPocetna &w, ScriptedPrompts &prompts, const QString &komanda, const QString &fajl)
{
    selektuj(w, {0});
    QAction *stavka = komanda == "workbook" ? ui(w).meniji.MenuItem16
        : komanda == "ERSTE"                ? ui(w).meniji.MenuItem44
        : komanda == "envelope"             ? ui(w).meniji.MenuItem36
                                            : ui(w).meniji.MenuItem33;
    if (komanda != "payee")
        prompts.files.enqueue(fajl);
    errors::guarded([&] { stavka->trigger(); });
}

// A file of the program folder as the commands could have changed it: a file is replaced
// by another (a new inode), or written into. The shared-memory file of the database
// changes as it is read; only its inode counts.
struct Fajl
{
    ino_t inode = 0;
    QByteArray bajtovi;
    bool operator==(const Fajl &) const = default;
};

QMap<QString, Fajl> fajlovi(const TestProgramDir &dir)
{
    QMap<QString, Fajl> out;
    for (const QString &ime : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        struct stat st;
        if (::lstat(QFile::encodeName(dir.file(ime)).constData(), &st) != 0)
            continue;
        out.insert(ime, {st.st_ino, ime.endsWith("-shm") ? QByteArray() : dir.readFile(ime)});
    }
    return out;
}

}  // namespace

class TestOdbijeniFajlovi : public QObject
{
    Q_OBJECT
private slots:
    void programFiles_data()
    {
        QTest::addColumn<QString>("komanda");
        QTest::addColumn<QString>("fajl");  // the name the command is given, in the program folder
        QTest::addColumn<QString>("veza");  // a link made there first, and what it points to
        QTest::addColumn<QString>("na");
        QTest::addColumn<QString>("svoj");  // the program's file the name reaches
        QTest::newRow("workbook, baza.db") << "workbook"
                                           << "baza.db"
                                           << ""
                                           << ""
                                           << "baza.db";
        QTest::newRow("workbook, a link to baza.db") << "workbook"
                                                     << "lista.xls"
                                                     << "lista.xls"
                                                     << "baza.db"
                                                     << "baza.db";
        QTest::newRow("workbook, Opcije.ini spelled otherwise") << "workbook"
                                                                << "e-banking/.././Opcije.ini"
                                                                << ""
                                                                << ""
                                                                << "Opcije.ini";
        QTest::newRow("ERSTE, baza.db through a link to its folder") << "ERSTE"
                                                                     << "program/baza.db"
                                                                     << "program"
                                                                     << "."
                                                                     << "baza.db";
        QTest::newRow("ERSTE, baza.db-wal") << "ERSTE"
                                            << "baza.db-wal"
                                            << ""
                                            << ""
                                            << "baza.db-wal";
        QTest::newRow("ERSTE, a link to a template") << "ERSTE"
                                                     << "nalozi.txt"
                                                     << "nalozi.txt"
                                                     << "nalog_prenos.lrf"
                                                     << "nalog_prenos.lrf";
        QTest::newRow("envelope, a link to help.pdf") << "envelope"
                                                      << "koverte.dat"
                                                      << "koverte.dat"
                                                      << "help.pdf"
                                                      << "help.pdf";
        QTest::newRow("payee file, a link to baza.db-shm") << "payee" << kPrimaoci << kPrimaoci << "../../baza.db-shm"
                                                           << "baza.db-shm";
    }
    void programFiles()
    {
        QFETCH(QString, komanda);
        QFETCH(QString, fajl);
        QFETCH(QString, veza);
        QFETCH(QString, na);
        QFETCH(QString, svoj);
        ScriptedPrompts prompts;
        TestProgramDir dir;
        testdb::dodajNalog(dir.database(), testdb::primerNaloga());
        dir.writeFile("nalog_prenos.lrf", "sablon");
        dir.writeFile("help.pdf", "%PDF-1.4 uputstvo");
        QVERIFY(QDir(dir.path()).mkpath("e-banking/halk"));
        if (!veza.isEmpty())
            QVERIFY(QFile::link(na, dir.file(veza)));
        auto w = prozor(dir);
        QCOMPARE(idovi(*w), QList<int>{1});
        QVERIFY2(QFile::exists(dir.file("baza.db-wal")) && QFile::exists(dir.file("baza.db-shm")),
                 "the database's files beside it are there while the window is open");
        const QMap<QString, Fajl> pre = fajlovi(dir);

        const QString putanja = dir.file(fajl);
        pokreni(*w, prompts, komanda, putanja);

        QCOMPARE(
            prompts.errors(),
            QStringList{errorDialogText(poruka(
                komanda, putanja, QStringLiteral("to je fajl samog programa (%1) i ne sme da se prepiše").arg(svoj)))});
        QVERIFY(prompts.messages().isEmpty());
        QCOMPARE(fajlovi(dir), pre);
        QCOMPARE(testdb::scalar(dir.database(), "select count(*) from nalozi"), QString("1"));
    }

    // The running program is one of the files too. Only the writer is made here, never
    // committed: a missing refusal must not cost the test its own executable.
    void theProgramItself()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        const QString veza = dir.file("koverte.dat");
        QVERIFY(QFile::link(QCoreApplication::applicationFilePath(), veza));
        auto w = prozor(dir);
        try {
            WholeFile f(veza);
            QFAIL("the program's own file was taken");
        } catch (const FileWriteError &e) {
            QCOMPARE(e.reason(),
                     QStringLiteral("to je fajl samog programa (%1) i ne sme da se prepiše")
                         .arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
        }
    }

    // An existing file that may not be written (mode 0444, a user without the right to
    // override it) stays as it was, after the replace question too.
    void readOnlyTarget_data()
    {
        QTest::addColumn<QString>("komanda");
        QTest::newRow("workbook") << "workbook";
        QTest::newRow("ERSTE") << "ERSTE";
    }
    void readOnlyTarget()
    {
        QFETCH(QString, komanda);
        ScriptedPrompts prompts;
        TestProgramDir dir;
        testdb::dodajNalog(dir.database(), testdb::primerNaloga());
        const QString putanja = dir.file("stari.txt");
        dir.writeFile("stari.txt", "stari sadržaj");
        QVERIFY(QFile::setPermissions(putanja, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        auto w = prozor(dir);
        {
            const WithoutOverride korisnik;
            pokreni(*w, prompts, komanda, putanja);
        }
        QCOMPARE(prompts.errors(),
                 QStringList{errorDialogText(poruka(komanda, putanja, QStringLiteral("Permission denied")))});
        QCOMPARE(dir.readFile("stari.txt"), QByteArray("stari sadržaj"));
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(putanja).constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0444));
    }
};

QTEST_MAIN(TestOdbijeniFajlovi)
#include "tst_OdbijeniFajlovi.moc"

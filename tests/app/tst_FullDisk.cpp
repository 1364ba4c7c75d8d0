// Every file the program writes, on a disk with no room left: the old file stays as it
// was and the message names the file and the system's reason.
#include "PocetnaProbe.h"
#include "app/TPocetna.h"
#include "data/Opcije.h"
#include "exchange/AdreseKoverti.h"
#include "exchange/FajlPrimalaca.h"
#include "exchange/IzvozExcel.h"
#include "exchange/IzvozUFajl.h"
#include "printing/PrintFile.h"

#include "ScriptedPrompts.h"
#include "TestDatabase.h"
#include "TmpfsMount.h"

#include <QtTest>

namespace {

// The system's reason for a full disk as the error text carries it; every expected message ends
// with it.
const QString kFull = QStringLiteral("No space left on device");

// What was there before: 421 bytes, like a settings file of a used program.
QByteArray oldContents()
{
    // 23 bytes of header, 397 fillers and a newline make exactly 421 bytes.
    QByteArray old = "[Program]\nActivePage=2\n";
    return old + QByteArray(421 - old.size() - 1, 'x') + '\n';
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // An absent or unreadable file reads as "<missing>", so it can never equal the old contents.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

ProgramEnv testEnv(const QString &programDir)
{
    ProgramEnv env;
    env.programDir = programDir;
    env.printerNames = [] { return QStringList{"Laserski"}; };
    env.versionQuery = [] { return std::optional<OsVersion>(); };
    env.now = [] { return QDateTime(QDate(2026, 12, 14), QTime(10, 30)); };
    env.openUrl = [](const QUrl &) { return true; };
    return env;
}

}  // namespace

class TestFullDisk : public QObject
{
    Q_OBJECT
private slots:
    // Each row names a writer, the file it writes on the full disk and the whole message it must
    // throw, with %1 replaced by the path.
    void writersKeepTheOldFile_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");  // %1 is the file's path
        QTest::newRow("settings") << "settings"
                                  << "Opcije.ini"
                                  << "%1: " + kFull;
        QTest::newRow("print file") << "print file"
                                    << "torvela.txt"
                                    << "Ne mogu da upišem fajl \"%1\": " + kFull;
        QTest::newRow("e-banking file") << "e-banking file"
                                        << "nalozi.txt"
                                        << "Fajl \"%1\" ne može da se snimi: " + kFull;
        QTest::newRow("envelope file") << "envelope file"
                                       << "koverte.txt"
                                       << "Fajl \"%1\" ne može da se snimi: " + kFull;
        QTest::newRow("payee file") << "payee file"
                                    << "primaoci.txt"
                                    << "Fajl \"%1\" ne može da se snimi: " + kFull;
        QTest::newRow("workbook") << "workbook"
                                  << "nalozi.xls"
                                  << "Fajl %1 nije moguće snimiti: " + kFull;
    }
    void writersKeepTheOldFile()
    {
        QFETCH(QString, writer);
        QFETCH(QString, file);
        QFETCH(QString, message);
        // 64 KiB of tmpfs; where it cannot be mounted the case is skipped, not failed.
        TmpfsMount disk(64 * 1024);
        if (!disk.mounted())
            QSKIP(qPrintable(disk.why()));
        const QString path = disk.file(file);
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(oldContents());
        }
        // Filled only after the old file is in place, so the writer under test is the first to
        // find no room.
        disk.fill();

        // The order given to every export writer; id 1 matches the {1} selection given to the
        // envelope writer.
        Nalog n = testdb::primerNaloga();
        n.id = 1;
        try {
            if (writer == "settings") {
                const QStringList keys = KljuceviOpcija();
                UpisiOpcije(path, Opcije(), QSet<QString>(keys.begin(), keys.end()));
            } else if (writer == "print file") {
                printfile::write(disk.path(), QByteArray(2000, 'P'));
            } else if (writer == "e-banking file") {
                IzvozUFajl({n}, path, FormatHalcom, {}, QDate(2026, 3, 1));
            } else if (writer == "envelope file") {
                SnimiAdrese(path, {1}, {n}, StranaKoverte::Platilac);
            } else if (writer == "payee file") {
                SnimiPrimaoce(path, {n});
            } else if (writer == "workbook") {
                ExportExcel({n}, QStringLiteral("Upit"), path);
            }
            // Reached only when the writer returned without throwing.
            QFAIL("the write was reported as done");
        } catch (const std::exception &e) {
            QCOMPARE(QString::fromUtf8(e.what()), message.arg(path));
        }
        QCOMPARE(readAll(path), oldContents());
        // Exactly two files, so nothing half-written is left beside them.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);  // the old file and the filler
    }

    // The settings are written when the main window goes away: a failure there is shown,
    // and the window still goes.
    void settingsAtTheEnd()
    {
        // Room for a database and the settings before the disk is filled.
        TmpfsMount disk(4 * 1024 * 1024);
        if (!disk.mounted())
            QSKIP(qPrintable(disk.why()));
        testdb::createDatabase(disk.file("baza.db"));
        const QString ini = disk.file("Opcije.ini");
        {
            QFile f(ini);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(oldContents());
        }
        ScriptedPrompts prompts;
        {
            // The window is destroyed at the end of this block, which writes Opcije.ini onto the
            // disk filled inside it; the currency change gives it something new to write.
            TPocetna w(testEnv(disk.path()));
            QVERIFY(w.started());
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            ui(w).opcije.Valuta->setText("EUR");
            disk.fill();
        }
        // Exactly one error dialog, with the settings file's path and the system's reason.
        QCOMPARE(prompts.errors(), QStringList{errorDialogText(ini + ": " + kFull)});
        QCOMPARE(readAll(ini), oldContents());
    }
};

QTEST_MAIN(TestFullDisk)
#include "tst_FullDisk.moc"

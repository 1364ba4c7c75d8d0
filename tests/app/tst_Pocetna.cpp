// Start-up, settings and shutdown of the main window against a program directory of its own.
#include "PocetnaProbe.h"
#include "app/Program.h"
#include "app/TPocetna.h"
#include "dialogs/TFindObj.h"
#include "platform/IniFile.h"

#include "OffscreenScreen.h"
#include "ScriptedPrompts.h"
#include "TestDatabase.h"

#include <QtTest>

namespace {
// Every outside dependency of the window is replaced here. The program directory is the test's
// own, printer names come from the given list, the version query answers nothing, the clock is
// fixed at one moment and opening a URL reports success without opening anything. Tests that need
// other behaviour overwrite single members of the returned env.
ProgramEnv testEnv(const TestProgramDir &dir, QStringList printers = {"Matricni", "Laserski"})
{
    ProgramEnv env;
    env.programDir = dir.path();
    // The list is captured by value, so the lambda stays valid after testEnv returns and each call
    // yields the same names in the same order. The first name is the one chosen when no printer is
    // saved.
    env.printerNames = [printers] { return printers; };
    // An empty optional is how a failed query is expressed. It is what puts "[Unknown Windows
    // Version]" into the titles expected below.
    env.versionQuery = [] { return std::optional<OsVersion>(); };
    // A fixed clock makes the date controls deterministic: DatumDo starts at exactly this moment
    // and DatumOd at the first day of its year.
    env.now = [] { return QDateTime(QDate(2026, 12, 14), QTime(10, 30)); };
    env.openUrl = [](const QUrl &) { return true; };
    return env;
}

// The caption the desktop shows for a window: once a program sets a display name, Qt's
// platform windows append " — " and that name to every title that does not end with it.
// Whether one is set shows in applicationDisplayName(), which otherwise follows the
// application's name.
QString shownCaption(const QWidget &w)
{
    // windowHandle() is null until the widget has a native window, so callers show the widget and
    // wait for exposure first.
    const QString title = w.windowHandle()->title();
    const QString name = QCoreApplication::applicationName();
    // Renaming the application for a moment shows whether a display name was set explicitly. An
    // unset display name follows the name and changes with it; a set one stays put, so the
    // comparison on the next lines tells the two apart.
    QCoreApplication::setApplicationName(name + QStringLiteral(" (probe)"));
    const QString displayName = QGuiApplication::applicationDisplayName();
    const bool displayNameSet = displayName != QCoreApplication::applicationName();
    // The original name is restored before anything else reads it, so the probe leaves no trace.
    QCoreApplication::setApplicationName(name);
    if (!displayNameSet || title.endsWith(displayName))
        return title;
    // An empty title shows the display name alone. Otherwise, for example, title "A" with display
    // name "X" becomes "A — X".
    return (title.isEmpty() ? title : title + QString::fromUtf8(" \u2014 ")) + displayName;
}

// The key=value lines of both sections of a settings file, as "Section/key=value".
QStringList settingsLines(const QString &path)
{
    QFile f(path);
    // A missing or unreadable file yields an empty list, the same as a file with no settings.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    QString section;
    for (const QByteArray &raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith('['))
            section = line.mid(1, line.size() - 2);
        else if (line.contains('='))
            lines << section + '/' + line;
    }
    // Sorting makes the comparison depend only on the content, not on the order in which the
    // program writes keys.
    lines.sort();
    return lines;
}
}  // namespace

// Each slot builds its own ScriptedPrompts and TestProgramDir, so no test sees another's settings
// file or prompts.
class TestPocetnaStart : public QObject
{
    Q_OBJECT
private slots:
    void startWithoutSettingsFile()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        {
            TPocetna w(testEnv(dir));
            QVERIFY(w.started());
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QCOMPARE(ui(w).main.Stranice->currentIndex(), int(StrInfo));
            // With no saved size the window opens at the 840x600 minimum that
            // restoredSizeStaysOnTheScreen also enforces.
            QCOMPARE(w.size(), QSize(840, 600));
            QVERIFY(!w.isMaximized());
            QCOMPARE(w.windowTitle(), QString("TORVELA APP - v.1.0.0.8  [Unknown Windows Version]"));
            QCOMPARE(ui(w).main.ProductName->text(), QString("TORVELA APP"));
            QCOMPARE(ui(w).main.Company->text(), QString("Dravik"));
            QCOMPARE(ui(w).main.ProductVersion->text(), QString("1.0.0.8"));

            // Laser printer by default: paper options visible, script group hidden.
            QCOMPARE(ui(w).opcije.StampacVirTip->currentIndex(), 1);
            // isVisibleTo the options tab checks visibility relative to that tab, so the result
            // holds although the information page is the current one.
            QVERIFY(ui(w).opcije.GroupBox2->isVisibleTo(ui(w).main.TabOpcije));
            QVERIFY(ui(w).opcije.PapirTip->isVisibleTo(ui(w).main.TabOpcije));
            QVERIFY(!ui(w).opcije.VrstaPismaPanel->isVisibleTo(ui(w).main.TabOpcije));
            QCOMPARE(ui(w).opcije.PapirVel->currentText(), QString("DL Envelope, 110 x 220 mm"));
            QCOMPARE(ui(w).opcije.PapirVel->count(), 117);
            // Index and item data of the paper sizes differ: index 48 carries 50. Code that stores
            // or looks up a size has to keep the two apart.
            QCOMPARE(ui(w).opcije.PapirVel->itemData(48).toInt(), 50);
            QCOMPARE(ui(w).opcije.Valuta->text(), QString("RSD"));
            QCOMPARE(ui(w).opcije.sifPlUplata->text(), QString("189"));
            QCOMPARE(ui(w).opcije.sifPlPrenos->text(), QString("221"));
            QCOMPARE(ui(w).opcije.MariginaTop->value(), 30);
            QCOMPARE(ui(w).opcije.MariginaLeft->value(), 40);
            QVERIFY(!ui(w).opcije.PrikazLinije->isChecked());
            QCOMPARE(ui(w).opcije.StampacVir->currentText(), QString("Matricni"));
            QCOMPARE(ui(w).opcije.OpcijeOnPrintStatus->currentIndex(), 1);
            QCOMPARE(ui(w).opcije.OpcijeOnExportStatus->currentIndex(), 2);
            QCOMPARE(ui(w).nalozi.NalogStatus->currentText(), QString("U PRIPREMI"));
            QCOMPARE(ui(w).nalozi.NalogVrste->currentText(), QString("NALOG ZA PRENOS"));
            QCOMPARE(ui(w).nalozi.NalogVrste->currentData().toInt(), 1);
            QVERIFY(ui(w).nalozi.BezDatuma->isChecked());
            QVERIFY(ui(w).opcije.vrPismoMatricniLatinica->isChecked());
            QCOMPARE(ui(w).nalozi.DatumOd->dateTime(), QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
            // Both ends come from the fixed clock in testEnv: DatumOd is the first of its year at
            // midnight, DatumDo the clock itself.
            QCOMPARE(ui(w).nalozi.DatumDo->dateTime(), QDateTime(QDate(2026, 12, 14), QTime(10, 30)));
            QCOMPARE(ui(w).opcije.Limit->value(), -1);
        }
        // A start without a settings file asks the user nothing and reports nothing.
        QVERIFY(prompts.asked.isEmpty());
        const IniFile ini(dir.file("Opcije.ini"));
        // The page is stored as its index: the information page, current at exit, is written as 4.
        QCOMPARE(ini.readInteger("Program", "ActivePage", -9), 4);
        QCOMPARE(ini.readInteger("Program", "Width", 0), 840);
        // WS records the window state, 0 for a window that was not maximized at exit.
        QCOMPARE(ini.readString("Program", "WS", ""), QString("0"));
        QCOMPARE(ini.readString("Opcije", "VrstaPismaMatricniLatinica", ""), QString("1"));
        // The margins are written only by their own button.
        QCOMPARE(ini.readString("Opcije", "MariginaTop1", "absent"), QString("absent"));
    }

    void savedPagePosition_data()
    {
        QTest::addColumn<int>("saved");
        QTest::addColumn<int>("shown");
        QTest::newRow("orders") << 2 << int(StrNalozi);
        QTest::newRow("options") << 3 << int(StrOpcije);
        // Stored values outside the page range, 9 above it and -5 below it, leave the form on the
        // page it starts with, the orders page.
        QTest::newRow("beyond the pages") << 9 << int(StrNalozi);  // the form's page stays
        QTest::newRow("below -1") << -5 << int(StrNalozi);
    }
    void savedPagePosition()
    {
        QFETCH(int, saved);
        ScriptedPrompts prompts;
        TestProgramDir dir;
        // Only ActivePage is written, so every other setting takes its default.
        dir.writeFile("Opcije.ini", "[Program]\nActivePage=" + QByteArray::number(saved) + "\n");
        TPocetna w(testEnv(dir));
        w.show();
        QTEST(ui(w).main.Stranice->currentIndex(), "shown");
    }

    void missingDatabaseEndsTheProgram()
    {
        ScriptedPrompts prompts;
        // The directory is made without a database, which the check at the end confirms never
        // appears.
        TestProgramDir dir(false);
        {
            TPocetna w(testEnv(dir));
            QVERIFY(!w.started());
        }
        // Exactly one message: the one announcing that the program will close.
        QCOMPARE(prompts.messages(),
                 QStringList{QString::fromUtf8("Dogodila se greška prilikom otvaranja baze, program će biti ugašen!")});
        // A failed start writes no settings file when the window is destroyed.
        QVERIFY(!QFile::exists(dir.file("Opcije.ini")));
        QVERIFY(!QFile::exists(dir.database()));  // never created by the program
    }

    void fileThatIsNotADatabase()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir(false);
        // 4096 bytes of 'x' open as a file but not as an SQLite database. The driver's error text
        // is what gets reported.
        dir.writeFile("baza.db", QByteArray(4096, 'x'));
        TPocetna w(testEnv(dir));
        QCOMPARE(prompts.errors().size(), 1);
        QVERIFY2(prompts.errors().first().contains("file is not a database"), qPrintable(prompts.errors().first()));
        // The status list stays empty, showing that start-up stopped at the first read and filled
        // nothing after it.
        QCOMPARE(ui(w).nalozi.NalogStatus->count(), 0);  // start-up stopped at the first read
    }

    // A maximized exit writes WS=1 and leaves the size keys as the file holds them.
    void maximizedExitKeepsTheRestoredSize_data()
    {
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<QString>("width");  // after the exit; "absent" when there is none
        QTest::addColumn<QString>("height");
        QTest::newRow("saved size") << QByteArray("Width=900\nHeight=700\n") << "900"
                                    << "700";
        QTest::newRow("no size") << QByteArray() << "absent"
                                 << "absent";
        // "9O0" is not a number. It survives the maximized exit unchanged because size keys are
        // left as the file holds them.
        QTest::newRow("malformed width") << QByteArray("Width=9O0\nHeight=700\n") << "9O0"
                                         << "700";
    }
    void maximizedExitKeepsTheRestoredSize()
    {
        QFETCH(QByteArray, saved);
        ScriptedPrompts prompts;
        TestProgramDir dir;
        dir.writeFile("Opcije.ini", "[Program]\n" + saved);
        {
            TPocetna w(testEnv(dir));
            w.show();
            w.setWindowState(Qt::WindowMaximized);
            // Window state changes are applied by the platform asynchronously, so the check polls
            // until the window is maximized.
            QTRY_VERIFY(w.isMaximized());
        }
        const IniFile ini(dir.file("Opcije.ini"));
        QCOMPARE(ini.readString("Program", "WS", ""), QString("1"));
        QTEST(ini.readString("Program", "Width", "absent"), "width");
        QTEST(ini.readString("Program", "Height", "absent"), "height");
        {
            TPocetna w(testEnv(dir));
            w.show();
            QTRY_VERIFY(w.isMaximized());
            if (saved.startsWith("Width=900")) {
                w.setWindowState(Qt::WindowNoState);
                QTRY_COMPARE(w.size(), QSize(900, 700));
            }
        }
    }

    void restoredSizeStaysOnTheScreen_data()
    {
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<QSize>("size");
        QTest::newRow("fits") << QByteArray("Width=900\nHeight=700\n") << QSize(900, 700);
        // The saved size is clamped to the 1280x1024 available area and raised to 840x600. For
        // example, 20000x700 becomes 1280x700, and 100x-5 becomes 840x600 in both dimensions.
        QTest::newRow("wider than the screen") << QByteArray("Width=20000\nHeight=700\n") << QSize(1280, 700);
        QTest::newRow("huge") << QByteArray("Width=99999999\nHeight=99999999\n") << QSize(1280, 1024);
        QTest::newRow("below the minimum") << QByteArray("Width=100\nHeight=-5\n") << QSize(840, 600);
    }
    void restoredSizeStaysOnTheScreen()
    {
        QFETCH(QByteArray, saved);
        QFETCH(QSize, size);
        ScriptedPrompts prompts;
        TestProgramDir dir;
        dir.writeFile("Opcije.ini", "[Program]\n" + saved);
        {
            TPocetna w(testEnv(dir));
            // The geometry is the offscreen screen set up in main, which the clamping examples
            // depend on.
            QCOMPARE(w.screen()->availableGeometry(), QRect(0, 0, 1280, 1024));
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QCOMPARE(w.size(), size);
        }
        const IniFile ini(dir.file("Opcije.ini"));
        // The clamped size, not the file's value, is what the exit writes back.
        QCOMPARE(QSize(ini.readInteger("Program", "Width", 0), ini.readInteger("Program", "Height", 0)), size);
    }

    void captionsAsTheDesktopShowsThem()
    {
        setApplicationTitle();  // as the program's start sets it
        QCOMPARE(QCoreApplication::applicationName(), QString("TORVELA APP"));
        ScriptedPrompts prompts;
        TestProgramDir dir;
        TPocetna w(testEnv(dir));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The main window's caption is its title alone; nothing is appended to it.
        QCOMPARE(shownCaption(w), QString("TORVELA APP - v.1.0.0.8  [Unknown Windows Version]"));

        TFindObj find(nullptr, &w);
        find.setWindowTitle(QString::fromUtf8("PRETAGA ŠIFRE PLAĆANJA"));
        find.show();
        QVERIFY(QTest::qWaitForWindowExposed(&find));
        // The find dialog, too, shows its own title with nothing appended.
        QCOMPARE(shownCaption(find), QString::fromUtf8("PRETAGA ŠIFRE PLAĆANJA"));
    }

    // What the start could not put into a control goes back into the file as it was read;
    // what the user changed afterwards is written.
    void settingsTheStartDidNotApplyStayAsRead_data()
    {
        QTest::addColumn<QString>("database");  // "zero bytes", "no kinds", "good"
        QTest::addColumn<QStringList>("printers");
        QTest::addColumn<QStringList>("changed");  // lines that differ from the file read

        QTest::newRow("zero-byte database")
            << "zero bytes" << QStringList{"A", "B"} << QStringList{"Opcije/valuta=USD", "Program/ActivePage=4"};
        QTest::newRow("no kinds table") << "no kinds" << QStringList{"A", "B"}
                                        << QStringList{"Opcije/valuta=USD", "Program/ActivePage=4"};
        QTest::newRow("saved printer gone")
            << "good" << QStringList{"A"} << QStringList{"Opcije/valuta=USD", "Program/ActivePage=4"};
    }
    void settingsTheStartDidNotApplyStayAsRead()
    {
        QFETCH(QString, database);
        QFETCH(QStringList, printers);
        QFETCH(QStringList, changed);
        ScriptedPrompts prompts;
        TestProgramDir dir;
        if (database == "zero bytes")
            dir.writeFile("baza.db", QByteArray());
        else if (database == "no kinds")
            testdb::exec(dir.database(), "drop table nalozi_vrste");
        const QByteArray saved =
            "[Program]\nActivePage=3\nIdFirmeDef=7\nIdJediniceDef=1\nidBankaPMDef=0\nBrKopija=2\n"
            "AutoFil=1\nBezDatuma=1\nid_vrste=1\nid_statusa=2\nid_onprintstatus=0\n"
            "id_onexportstatus=1\nWidth=900\nHeight=700\nWS=0\n"
            "[Opcije]\nPrinterVir=1\nPrinterVirTip=0\nvaluta=EUR\nsifPlUplata=153\nsifPlPrenos=254\n"
            "PapirTip=1\nPapirVel=9\nPapirOrent=1\nPlatilacPrimalac=1\nBlankoNalog=0\n"
            "BrKopijaNaloga=0\nAutoKorekcijaRN=1\nVrstaPismaMatricniLatinica=0\n"
            "VrstaPismaMatricniCirilica=1\n";
        dir.writeFile("Opcije.ini", saved);
        // The snapshot is parsed the same way as the file after exit, so both compare line for
        // line.
        const QStringList before = settingsLines(dir.file("Opcije.ini"));
        {
            TPocetna w(testEnv(dir, printers));
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            if (database != "good")
                QVERIFY(!prompts.errors().isEmpty());
            // The user changes the currency and opens the information page.
            ui(w).opcije.Valuta->setText("USD");
            ui(w).main.Stranice->setCurrentIndex(StrInfo);
        }
        QStringList expected = before;
        for (const QString &line : changed) {
            const QString key = line.section('=', 0, 0);
            // Each changed key is removed by matching "Section/key=". Including the '=' keeps a
            // key such as "Opcije/valuta" from also removing a longer key that starts with it. For
            // example, "Opcije/valuta=EUR" goes and "Opcije/valuta=USD" is appended.
            expected.erase(std::remove_if(expected.begin(), expected.end(),
                                          [&key](const QString &l) { return l.startsWith(key + '='); }),
                           expected.end());
            expected << line;
        }
        // Sorted so that the list lines up with the sorted output of settingsLines.
        expected.sort();
        QCOMPARE(settingsLines(dir.file("Opcije.ini")), expected);
    }

    // The round trip covers three things: values read into controls, values written back, and keys
    // the program does not use. Strano and the whole Moje section must survive the rewrite.
    void settingsRoundTrip()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        dir.writeFile("Opcije.ini",
                      "[Program]\nActivePage=3\nIdFirmeDef=17\nBrKopija=3\nAutoFil=0\nBezDatuma=0\nid_vrste=1\n"
                      "id_statusa=2\nid_onprintstatus=0\nStrano=zadrzi\n"
                      "[Opcije]\nPrinterVir=1\nPrinterVirTip=0\nvaluta=EUR\nPapirVel=48\nPapirOrent=1\n"
                      "PlatilacPrimalac=1\nBlankoNalog=0\nAutoKorekcijaRN=1\nVrstaPismaMatricniLatinica=1\n"
                      "VrstaPismaMatricniCirilica=1\nMariginaTop1=11\n[Moje]\na=b\n");
        {
            TPocetna w(testEnv(dir));
            w.show();
            QCOMPARE(ui(w).main.Stranice->currentIndex(), 3);
            QCOMPARE(ui(w).opcije.BrKopijaVir->value(), 3);
            QVERIFY(!ui(w).opcije.AutoFil->isChecked());
            QVERIFY(!ui(w).nalozi.BezDatuma->isChecked());
            QCOMPARE(ui(w).nalozi.NalogVrste->currentIndex(), 1);
            QCOMPARE(ui(w).nalozi.NalogStatus->currentIndex(), 2);
            QCOMPARE(ui(w).opcije.OpcijeOnPrintStatus->currentIndex(), 0);
            QCOMPARE(ui(w).opcije.StampacVir->currentIndex(), 1);
            // PrinterVirTip=0 hides the paper group and shows the script panel, the reverse of the
            // default printer kind.
            QVERIFY(!ui(w).opcije.GroupBox2->isVisibleTo(ui(w).main.TabOpcije));
            QVERIFY(ui(w).opcije.VrstaPismaPanel->isVisibleTo(ui(w).main.TabOpcije));
            // PapirVel=48 selects index 48, the item whose data is 50.
            QCOMPARE(ui(w).opcije.PapirVel->currentData().toInt(), 50);
            QVERIFY(ui(w).opcije.vrPismoMatricniCirilica->isChecked());  // both true: the second wins
            QVERIFY(!ui(w).opcije.vrPismoMatricniLatinica->isChecked());
            // MariginaTop1=11 is applied, since the layout kind in effect reads the keys ending in
            // 1.
            QCOMPARE(ui(w).opcije.MariginaTop->value(), 11);
            // Limit is changed, but it is written to neither section. The next start therefore
            // shows -1 again.
            ui(w).opcije.Limit->setValue(10);
            ui(w).opcije.Valuta->setText("RSD");
            ui(w).main.Stranice->setCurrentIndex(StrInfo);
        }
        const IniFile ini(dir.file("Opcije.ini"));
        QCOMPARE(ini.readInteger("Program", "ActivePage", 0), 4);
        QCOMPARE(ini.readInteger("Program", "IdFirmeDef", 0), 17);
        QCOMPARE(ini.readString("Program", "Strano", ""), QString("zadrzi"));
        QCOMPARE(ini.readString("Moje", "a", ""), QString("b"));
        QCOMPARE(ini.readString("Opcije", "valuta", ""), QString("RSD"));
        QCOMPARE(ini.readString("Opcije", "AutoKorekcijaRN", ""), QString("1"));
        // Written as 0 because the Cyrillic choice won at start and the Latin button is unchecked.
        QCOMPARE(ini.readString("Opcije", "VrstaPismaMatricniLatinica", ""), QString("0"));
        QCOMPARE(ini.readString("Opcije", "Limit", "absent"), QString("absent"));
        QCOMPARE(ini.readString("Program", "Limit", "absent"), QString("absent"));
        {
            TPocetna w(testEnv(dir));
            QCOMPARE(ui(w).opcije.Limit->value(), -1);
        }
    }

    void scriptsBothOffLeaveNeitherSelected()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        // With both stored as 0, neither button is checked; no default is forced.
        dir.writeFile("Opcije.ini", "[Opcije]\nVrstaPismaMatricniLatinica=0\nVrstaPismaMatricniCirilica=0\n");
        TPocetna w(testEnv(dir));
        QVERIFY(!ui(w).opcije.vrPismoMatricniLatinica->isChecked());
        QVERIFY(!ui(w).opcije.vrPismoMatricniCirilica->isChecked());
    }

    void marginsFollowTheLayoutKind()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        // Only keys ending in 2 exist. Layout kind 0 uses the keys ending in 1, and kind 1 uses
        // those ending in 2.
        dir.writeFile("Opcije.ini", "[Opcije]\nMariginaTop2=25\nMariginaLeft2=5\n");
        TPocetna w(testEnv(dir));
        w.show();
        // MariginaTop1 is absent, so kind 0 shows the default of 30.
        QCOMPARE(ui(w).opcije.MariginaTop->value(), 30);
        ui(w).opcije.MariginaTop->setValue(99);  // edited, not saved
        ui(w).opcije.PapirTip->setCurrentIndex(1);
        // The handler is called directly to run the reload for the new kind. The reload replaces
        // the unsaved 99 with the stored 25.
        w.PapirTipChange();
        QCOMPARE(ui(w).opcije.MariginaTop->value(), 25);
        QCOMPARE(ui(w).opcije.MariginaLeft->value(), 5);
        QVERIFY(ui(w).opcije.PrikazLinije->isChecked());
        ui(w).opcije.PapirTip->setCurrentIndex(0);
        w.PapirTipChange();
        QCOMPARE(ui(w).opcije.MariginaTop->value(), 30);  // the stored value, not the edit

        ui(w).opcije.MariginaLeft->setValue(12);
        ui(w).opcije.PrikazLinije->setChecked(true);
        // The save button writes only the current kind's keys, ending in 1. The kind-2 values stay
        // as the file holds them.
        w.SpeedButton1Click();
        const IniFile ini(dir.file("Opcije.ini"));
        QCOMPARE(ini.readInteger("Opcije", "MariginaLeft1", 0), 12);
        QCOMPARE(ini.readString("Opcije", "PrikazLinije1", ""), QString("1"));
        QCOMPARE(ini.readInteger("Opcije", "MariginaTop2", 0), 25);
    }

    void printerKindShowsItsGroups()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        // An empty printer list leaves the printer combo with no items; the kinds still switch
        // their groups.
        TPocetna w(testEnv(dir, {}));
        w.show();
        QCOMPARE(ui(w).opcije.StampacVir->count(), 0);
        ui(w).opcije.StampacVirTip->setCurrentIndex(0);
        // Kind 0 hides paper type and its label, shows the script panel and keeps the paper size
        // visible.
        w.StampacChange();
        QVERIFY(!ui(w).opcije.PapirTip->isVisibleTo(ui(w).main.TabOpcije));
        QVERIFY(!ui(w).opcije.LabelPapirTip->isVisibleTo(ui(w).main.TabOpcije));
        QVERIFY(ui(w).opcije.VrstaPismaPanel->isVisibleTo(ui(w).main.TabOpcije));
        QVERIFY(ui(w).opcije.PapirVel->isVisibleTo(ui(w).main.TabOpcije));
    }

    void versionText_data()
    {
        QTest::addColumn<bool>("answers");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("build");
        QTest::addColumn<QString>("text");
        QTest::newRow("query fails") << false << 0 << 0 << 0 << "Unknown Windows Version";
        QTest::newRow("10 build 19045") << true << 10 << 0 << 19045 << "Windows 10";
        QTest::newRow("10 build 22000") << true << 10 << 0 << 22000 << "Windows 11";
        QTest::newRow("10 build 22621") << true << 10 << 0 << 22621 << "Windows 11";
        QTest::newRow("6.1 build 7601") << true << 6 << 1 << 7601 << "Windows 6.1 (Build 7601)";
        // Only 10.0 is split by build: below 22000 it is Windows 10, from 22000 on Windows 11. Any
        // other version, 11.0 included, reads "Windows major.minor (Build n)".
        QTest::newRow("11.0 build 30000") << true << 11 << 0 << 30000 << "Windows 11.0 (Build 30000)";
    }
    void versionText()
    {
        QFETCH(bool, answers);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, build);
        QFETCH(QString, text);
        const std::optional<OsVersion> v =
            answers ? std::optional<OsVersion>(OsVersion{major, minor, build}) : std::nullopt;
        QCOMPARE(WindowsVersionText(v), text);

        ScriptedPrompts prompts;
        TestProgramDir dir;
        ProgramEnv env = testEnv(dir);
        // The same answer is fed to the window, so its title must carry the same text as the
        // direct call.
        env.versionQuery = [v] { return v; };
        TPocetna w(env);
        QCOMPARE(w.windowTitle(), "TORVELA APP - v.1.0.0.8  [" + text + "]");
    }

    void bannerLinksOpenManualAndPage_data()
    {
        QTest::addColumn<bool>("manualThere");
        QTest::addColumn<bool>("viewerOpens");
        QTest::addColumn<int>("helpOpened");  // how often the viewer was asked for help.pdf
        QTest::addColumn<bool>("reported");
        QTest::newRow("viewer opens the manual") << true << true << 1 << false;
        // A failing viewer and a missing manual both end in one warning. With the manual missing,
        // no open is attempted at all, so the count is 0.
        QTest::newRow("no viewer for it") << true << false << 1 << true;
        QTest::newRow("manual missing") << false << true << 0 << true;
    }
    void bannerLinksOpenManualAndPage()
    {
        QFETCH(bool, manualThere);
        QFETCH(bool, viewerOpens);
        ScriptedPrompts prompts;
        TestProgramDir dir;
        if (manualThere)
            dir.writeFile("help.pdf", "%PDF-1.4\n");
        QList<QUrl> opened;
        ProgramEnv env = testEnv(dir);
        // Each requested URL is recorded and answered with the row's viewerOpens. The list is
        // captured by reference and outlives the window built below.
        env.openUrl = [&opened, viewerOpens](const QUrl &u) {
            opened << u;
            return viewerOpens;
        };
        TPocetna w(env);
        w.show();
        QTest::mouseClick(ui(w).main.SpeedButton5, Qt::LeftButton);
        // Only URLs equal to the help.pdf file in the program directory are counted.
        QTEST(int(opened.count(QUrl::fromLocalFile(dir.file("help.pdf")))), "helpOpened");
        QFETCH(bool, reported);
        if (reported) {
            QCOMPARE(prompts.asked.size(), 1);
            QCOMPARE(prompts.asked[0].caption, QString::fromUtf8("Greška"));
            QCOMPARE(prompts.asked[0].text, QString::fromUtf8("Uputstvo help.pdf nije moguće otvoriti."));
            QCOMPARE(prompts.asked[0].icon, Prompts::Icon::Warning);
        } else {
            QVERIFY(prompts.asked.isEmpty());
        }

        // The web page: opened the same way, and nothing is said when it cannot be.
        prompts.clear();
        opened.clear();
        QTest::mouseClick(ui(w).main.Label2, Qt::LeftButton);
        // Exactly one https URL is requested for the page. No message follows even in the row
        // where the opener fails.
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened[0].scheme(), QString("https"));
        QVERIFY(prompts.asked.isEmpty());
    }
};

int main(int argc, char **argv)
{
    // Called before the QApplication exists, since the platform and its screens are fixed when it
    // is constructed.
    useOffscreenScreen(1280, 1024);  // room for the saved sizes below
    QApplication app(argc, argv);
    // A fixed 96 DPI keeps pixel sizes such as 840x600 from being scaled.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestPocetnaStart test;
    // Lets QFINDTESTDATA resolve paths relative to this source file.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_Pocetna.moc"

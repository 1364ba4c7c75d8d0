// The print command from the orders page, through a private CUPS scheduler: the copy-count
// question, one raw document per order and copy, the status after printing and its message;
// on a laser printer the preview before the report prints, and the third kind's text pages.
#include "NaloziFixture.h"
#include "PocetnaProbe.h"
#include "data/Nalog.h"

#include "CupsScheduler.h"
#include "PdfText.h"
#include "PreviewAnswer.h"
#include "ScriptedPrompts.h"

#include "platform/Printers.h"
#include "platform/report/ReportError.h"
#include "printing/NalogVirman.h"

#include <QtTest>

using namespace nalozi_test;

namespace {
// The status ids of all orders, by id.
const QString kStatusi =
    QStringLiteral("select group_concat(id_statusa) from (select id_statusa from nalozi order by id)");
}  // namespace

class TestStampaNaloga : public QObject
{
    Q_OBJECT

    CupsScheduler cups;

    // A main window on the dot-matrix printer "matricni2", with two orders selected.
    struct Postavka
    {
        // Holds the database and the files next to the program: Opcije.ini is written here before
        // the window opens, and the tests read torvela.txt from here after printing.
        TestProgramDir dir;
        // Created only after the orders and Opcije.ini exist, so the window reads both when it is
        // constructed.
        std::unique_ptr<TPocetna> w;
        // Ids of the first two orders added. The window selects list rows 0 and 1, and poslovi
        // assumes those rows hold exactly these two orders.
        int prvi = 0, drugi = 0;

        // `dodatni` adds orders before the window opens.
        Postavka(const QByteArray &program, const QByteArray &opcije,
                 const std::function<void(const QString &baza)> &dodatni = {})
        {
            // Order one has a three-line payer and an amount of 1234.5, so the layout has a
            // multi-line party and a decimal amount to format.
            prvi = testdb::dodajNalog(dir.database(), testdb::primerNaloga([](Nalog &n) {
                                          n.platilac = strana(QString::fromUtf8("Šumadija DOO"), "Kralja Petra 12",
                                                              "34000 Kragujevac");
                                          n.iznos = 1234.5;
                                      }));
            // Order two sets only the recipient's name line and obrisan = 0. This gives the layout
            // a one-line party.
            drugi = testdb::dodajNalog(dir.database(), testdb::primerNaloga([](Nalog &n) {
                                           n.primalac = strana(QString::fromUtf8("Добављач АД"));
                                           n.obrisan = 0;
                                       }));
            // The third order is never selected, so its status stays 1. That is why every expected
            // status string ends in ",1", for example "2,2,1".
            testdb::dodajNalog(dir.database(), testdb::primerNaloga());  // not selected
            // Runs after the three fixed orders, so any orders it adds get the next ids (4 and 5
            // in the third-kind test).
            if (dodatni)
                dodatni(dir.database());
            // The caller's program text goes into [Program] and opcije goes after [Opcije], so
            // each piece must end with "\n". PrinterVirTip=0 starts on the dot-matrix kind;
            // laserski switches the kind in the UI later.
            dir.writeFile("Opcije.ini",
                          "[Program]\nActivePage=2\nBezDatuma=0\nAutoFil=1\n" + program + "[Opcije]\nPrinterVirTip=0\n"
                              + opcije);
            ProgramEnv e = env(dir);
            // The printer names are read from the system list, so the combo can offer the queues
            // added in initTestCase.
            e.printerNames = [] { return printers::installedPrinters(); };
            w = std::make_unique<TPocetna>(e);
            w->show();
            applyPosition(ui(*w).opcije.StampacVir, ui(*w).opcije.StampacVir->findText("matricni2"));
            // Selects rows 0 and 1, which are prvi and drugi while the list shows the orders by
            // id.
            selektuj(*w, {0, 1});
        }

        // The jobs the layouts make of the two selected orders, in id order.
        QList<QByteArray> poslovi(int kopije) const
        {
            // Builds the expected jobs independently of the window: it reads the same rows and
            // runs the same layout on each one.
            SesijaBaze sesija(dir.database());
            DbQuery &q = sesija.Upit;
            // Selects the two rows by id with no ORDER BY, so the expected order is the order in
            // which the query returns them.
            q.SQL << QString("select * from nalozi where id in (%1,%2)").arg(prvi).arg(drugi);
            q.open();
            QList<QByteArray> out;
            // Each order contributes kopije copies in a row, before the next order starts. For two
            // orders A and B with 3 copies, the result is A,A,A,B,B,B, and the window must send
            // its jobs in that order.
            for (; !q.eof(); q.next())
                for (int k = 0; k < kopije; ++k) {
                    TNalogVirman n;
                    // Uses env(dir).locale so the amounts and dates are formatted as they are in
                    // the window.
                    n.fillFrom(CitacNaloga(q).procitaj(), env(dir).locale);
                    out.append(n.layoutA());
                }
            return out;
        }
    };

private slots:
    void initTestCase()
    {
        // The scheduler is started once for the whole class, and the three queues are created
        // before any window exists; every test after that looks up its queue by name in the
        // printer combo.
        QVERIFY2(cups.start(), qPrintable(cups.errorString()));
        for (const char *q : {"matricni1", "matricni2", "laser"})
            QVERIFY2(cups.addQueue(QString::fromLatin1(q)), qPrintable(cups.errorString()));
    }
    void init()
    {
        // Waits for the scheduler to go idle before clearing the capture, so that jobs still being
        // handled from the previous test cannot land among this test's jobs.
        QVERIFY(cups.waitUntilIdle());
        cups.clearCaptured();
    }
    void cleanupTestCase() { cups.stop(); }

    // BrKopijaNaloga=1 makes the print command ask for a copy count. id_onprintstatus=1 moves the
    // printed orders to status 2 ("U banci").
    void askedCopiesAndStatusAfterPrinting()
    {
        ScriptedPrompts prompts;
        Postavka p("id_onprintstatus=1\n", "BrKopijaNaloga=1\n");
        // The answer is queued before the click, because the input box is answered while the click
        // is still running.
        prompts.inputs.enqueue(QString("3"));
        QTest::mouseClick(ui(*p.w).nalozi.BitBtn13, Qt::LeftButton);

        QCOMPARE(prompts.asked.first().kind, QString("input"));
        QCOMPARE(prompts.asked.first().caption, QString("Provera"));
        QCOMPARE(prompts.asked.first().text, QString("Molimo Vas da unesete broj kopija naloga:"));
        QVERIFY(cups.waitUntilIdle());
        const QList<QByteArray> jobs = cups.capturedJobs("matricni2");
        // 2 orders × 3 copies = 6 jobs, in the layout order built by poslovi(3).
        QCOMPARE(jobs.size(), 6);
        QCOMPARE(jobs, p.poslovi(3));
        // After the run, torvela.txt holds only the last job followed by CR LF.
        QCOMPARE(p.dir.readFile("torvela.txt"), jobs.last() + "\r\n");
        QVERIFY(cups.capturedJobs("matricni1").isEmpty());

        QCOMPARE(prompts.messages(), QStringList{"Nalozi su promenili status u \"U banci\""});
        // The two printed orders leave the list because their status changed; only order 3
        // remains.
        QCOMPARE(idovi(*p.w), QList<int>{3});
        QCOMPARE(testdb::scalar(p.dir.database(), kStatusi), QString("2,2,1"));
    }

    void copiesWithoutQuestion_data()
    {
        QTest::addColumn<QByteArray>("program");
        QTest::addColumn<QByteArray>("opcije");
        // An empty optional stands for a cancelled input box. The first two rows queue it as well,
        // but nothing asks there.
        QTest::addColumn<std::optional<QString>>("odgovor");  // the input box, when asked
        QTest::addColumn<int>("poslova");
        QTest::addColumn<QStringList>("poruke");
        QTest::addColumn<QString>("statusi");
        const QStringList info{"Nalozi su promenili status u \"Realizovano\""};
        // With BrKopijaNaloga=0 the count comes from BrKopija=2: 2 orders × 2 copies = 4 jobs.
        // id_onprintstatus=2 gives status 3 ("Realizovano").
        QTest::newRow("settings' copy count")
            << QByteArray("BrKopija=2\nid_onprintstatus=2\n") << QByteArray("BrKopijaNaloga=0\n")
            << std::optional<QString>() << 4 << info << "3,3,1";
        QTest::newRow("no status after printing")
            << QByteArray("BrKopija=1\nid_onprintstatus=0\n") << QByteArray("BrKopijaNaloga=0\n")
            << std::optional<QString>() << 2 << QStringList() << "1,1,1";
        // Answering "0" prints nothing, yet the status still changes and the message is still
        // shown. This is unlike a cancel or a non-number, which stop before both.
        QTest::newRow("zero copies") << QByteArray("id_onprintstatus=2\n") << QByteArray("BrKopijaNaloga=1\n")
                                     << std::optional<QString>("0") << 0 << info << "3,3,1";
        QTest::newRow("cancelled") << QByteArray("id_onprintstatus=2\n") << QByteArray("BrKopijaNaloga=1\n")
                                   << std::optional<QString>() << 0 << QStringList() << "1,1,1";
        QTest::newRow("not a number") << QByteArray("id_onprintstatus=2\n") << QByteArray("BrKopijaNaloga=1\n")
                                      << std::optional<QString>("dva") << 0 << QStringList() << "1,1,1";
    }
    void copiesWithoutQuestion()
    {
        QFETCH(QByteArray, program);
        QFETCH(QByteArray, opcije);
        QFETCH(std::optional<QString>, odgovor);
        ScriptedPrompts prompts;
        Postavka p(program, opcije);
        prompts.inputs.enqueue(odgovor);
        // Goes through the menu entry instead of the button; it must behave the same way.
        p.w->MenuItem14Click();
        QVERIFY(cups.waitUntilIdle());
        // The job count is converted to int to match the int "poslova" column.
        QTEST(int(cups.capturedJobs("matricni2").size()), "poslova");
        QTEST(prompts.messages(), "poruke");
        QTEST(testdb::scalar(p.dir.database(), kStatusi), "statusi");
    }

    // The orders are printed as they are read: a failure stops the run inside the reading
    // and changes no status; the next print reads and prints them all.
    void failureInTheRunChangesNoStatus()
    {
        ScriptedPrompts prompts;
        Postavka p("BrKopija=1\nid_onprintstatus=2\n", "BrKopijaNaloga=0\n");
        const QList<int> prikazani = idovi(*p.w);
        // A directory with the print file's name makes the write fail in the middle of the run.
        QVERIFY(QDir().mkdir(p.dir.file("torvela.txt")));  // the print file cannot be written
        // The exception leaves BitBtn13Click uncaught, so no status change and no message happen
        // after it.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, p.w->BitBtn13Click());
        QVERIFY(cups.waitUntilIdle());
        QVERIFY(cups.capturedJobs("matricni2").isEmpty());
        QCOMPARE(testdb::scalar(p.dir.database(), kStatusi), QString("1,1,1"));
        QCOMPARE(idovi(*p.w), prikazani);
        QVERIFY(prompts.messages().isEmpty());

        QVERIFY(QDir().rmdir(p.dir.file("torvela.txt")));
        // Once the directory is gone, the same selection prints one copy of each order
        // (BrKopija=1), and both orders move to status 3.
        p.w->BitBtn13Click();
        QVERIFY(cups.waitUntilIdle());
        QCOMPARE(cups.capturedJobs("matricni2"), p.poslovi(1));
        QCOMPARE(testdb::scalar(p.dir.database(), kStatusi), QString("3,3,1"));
    }

    void nothingSelectedPrintsNothing()
    {
        ScriptedPrompts prompts;
        Postavka p("id_onprintstatus=2\n", "BrKopijaNaloga=1\n");
        // With no row selected the command returns before the copy question, even though
        // BrKopijaNaloga=1 would ask.
        selektuj(*p.w, {});
        p.w->BitBtn13Click();
        QVERIFY(prompts.asked.isEmpty());
        QVERIFY(cups.waitUntilIdle());
        QVERIFY(cups.capturedJobs("matricni2").isEmpty());
    }

    // The laser printer "laser" with the templates beside the program.
    static void laserski(Postavka &p, bool sabloni = true)
    {
        // Copies both report templates next to the program. With sabloni false the printer is
        // switched but the templates are left out.
        if (sabloni)
            for (const char *f : {"nalog_prenos.lrf", "nalog_uplata.lrf"})
                QVERIFY(QFile::copy(QStringLiteral(TORVELA_SOURCE_DIR "/resources/") + QLatin1String(f),
                                    p.dir.file(QLatin1String(f))));
        // The printer kind is set to laser before the laser queue is chosen from the combo.
        ui(*p.w).opcije.StampacVirTip->setCurrentIndex(1);
        applyPosition(ui(*p.w).opcije.StampacVir, ui(*p.w).opcije.StampacVir->findText("laser"));
    }

    void laserPrintsFromThePreview_data()
    {
        QTest::addColumn<bool>("stampaj");
        QTest::addColumn<QByteArray>("program");
        QTest::addColumn<int>("dokumenata");
        QTest::addColumn<QString>("statusi");
        QTest::addColumn<QList<int>>("redovi");
        QTest::newRow("printed: status after printing")
            << true << QByteArray("id_onprintstatus=2\n") << 1 << "3,3,1" << QList<int>{3};
        QTest::newRow("printed: no status after printing")
            << true << QByteArray("id_onprintstatus=0\n") << 1 << "1,1,1" << QList<int>{1, 2, 3};
        // Closing the preview without printing sends nothing, changes no status and keeps all
        // three rows.
        QTest::newRow("preview closed") << false << QByteArray("id_onprintstatus=2\n") << 0 << "1,1,1"
                                        << QList<int>{1, 2, 3};
    }
    void laserPrintsFromThePreview()
    {
        QFETCH(bool, stampaj);
        QFETCH(QByteArray, program);
        ScriptedPrompts prompts;
        // BrKopija=2 is appended to the row's program lines, so the preview opens with 2 copies.
        Postavka p(program + "BrKopija=2\n", "BrKopijaNaloga=0\n");
        laserski(p);
        PreviewAnswer answer;
        answer.print = stampaj;
        // The preview is answered while it is open, and the answer records what the preview
        // showed.
        answer.arm();
        p.w->BitBtn13Click();
        QVERIFY(answer.seen);
        QCOMPARE(answer.copiesShown, 2);
        QCOMPARE(answer.pagesShown, QString("1-2"));  // one order per page by default
        QVERIFY(cups.waitUntilIdle());
        const QList<QByteArray> jobs = cups.capturedJobs("laser");
        QTEST(int(jobs.size()), "dokumenata");
        if (!jobs.isEmpty())
            QCOMPARE(readPdf(jobs[0]).pages.size(), 4);  // two copies of two pages
        QVERIFY(prompts.asked.isEmpty());  // no message on this road
        QTEST(testdb::scalar(p.dir.database(), kStatusi), "statusi");
        QTEST(idovi(*p.w), "redovi");
    }

    void laserWithoutTemplateIsAnError()
    {
        ScriptedPrompts prompts;
        Postavka p("id_onprintstatus=2\n", "BrKopijaNaloga=0\n");
        // No templates beside the program: the report fails before any preview opens, and nothing
        // changes.
        laserski(p, false);
        PreviewAnswer answer;
        answer.arm();
        QVERIFY_THROWS_EXCEPTION(ReportError, p.w->BitBtn13Click());
        QVERIFY(!answer.seen);
        QCOMPARE(testdb::scalar(p.dir.database(), kStatusi), QString("1,1,1"));
        QCOMPARE(idovi(*p.w), (QList<int>{1, 2, 3}));
    }

    // A range that names no page of the preview is refused like one that is no range:
    // nothing printed, and the orders keep their status and their rows.
    void laserPageRangeWithoutPages_data()
    {
        QTest::addColumn<QString>("stranice");
        // The preview has pages 1-2, so "5-9" names none of them.
        QTest::newRow("past the last page") << "5-9";
        QTest::newRow("not a range") << "abc";
    }
    void laserPageRangeWithoutPages()
    {
        QFETCH(QString, stranice);
        ScriptedPrompts prompts;
        Postavka p("id_onprintstatus=1\n", "BrKopijaNaloga=0\n");
        laserski(p);
        PreviewAnswer answer;
        answer.pages = stranice;
        answer.arm();
        // The range is refused with a ReportError after the preview was shown, so the status
        // change and the row removal never run.
        QVERIFY_THROWS_EXCEPTION(ReportError, p.w->BitBtn13Click());
        QVERIFY(answer.seen);
        QVERIFY(cups.waitUntilIdle());
        QVERIFY(cups.capturedJobs("laser").isEmpty());
        QCOMPARE(testdb::scalar(p.dir.database(), kStatusi), QString("1,1,1"));
        QCOMPARE(idovi(*p.w), (QList<int>{1, 2, 3}));
    }

    void thirdKindOnLaserPrintsTextPages()
    {
        ScriptedPrompts prompts;
        int a = 0;
        // Adds two third-kind orders (idVrste 3) as ids 4 and 5; a records the first one.
        Postavka p("id_onprintstatus=2\nBrKopija=2\n", "BrKopijaNaloga=0\n", [&a](const QString &baza) {
            a = testdb::dodajNalog(baza, testdb::primerNaloga([](Nalog &n) { n.idVrste = 3; }));
            testdb::dodajNalog(baza, testdb::primerNaloga([](Nalog &n) {
                                   n.idVrste = 3;
                                   n.platilac = strana(QString::fromUtf8("Treći platilac"));
                                   // Lines 2 and 3 together pass 39 bytes inside a two-byte letter.
                                   n.primalac = strana(QString::fromUtf8("Примаоц"),
                                                       QString::fromUtf8("Булевар краља Александра 73"),
                                                       QString::fromUtf8("11000 Београд"));
                               }));
        });
        // No templates are copied: the third kind prints text pages and does not use them.
        laserski(p, false);
        ui(*p.w).nalozi.NalogVrste->setCurrentIndex(2);
        // setCurrentIndex alone does not emit activated, so the signal the list reacts to is
        // emitted by hand.
        emit ui(*p.w).nalozi.NalogVrste->activated(2);
        // After the switch the list shows the third kind, so its first row is order a.
        QCOMPARE(idovi(*p.w).first(), a);
        selektuj(*p.w, {0, 1});
        p.w->BitBtn13Click();

        const QByteArray file = p.dir.readFile("torvela.txt");
        QCOMPARE(file.count("\r\n"), 44);
        QVERIFY(file.contains(QString::fromUtf8("Treći platilac").toUtf8()));
        // Cut before the letter that does not fit, so the file holds whole letters only.
        QCOMPARE(QString::fromUtf8(file).toUtf8(), file);
        // The long address line is cut before "н", which does not fit, and ends with a space.
        QVERIFY(file.contains(QString::fromUtf8("\r\nБулевар краља Алекса \r\n").toUtf8()));
        QVERIFY(cups.waitUntilIdle());
        const QList<QByteArray> jobs = cups.capturedJobs("laser");
        // Unlike the previous kind, each of the BrKopija=2 copies is its own document.
        QCOMPARE(jobs.size(), 2);  // one document per copy
        QCOMPARE(readPdf(jobs[0]).find(QString::fromUtf8("Treći")).size(), 1);
        QCOMPARE(readPdf(jobs[0]).find(QString::fromUtf8("Алекса")).size(), 1);
        QVERIFY(prompts.asked.isEmpty());
        // Status stays 1 for all five orders even with id_onprintstatus=2: this print path changes
        // no status.
        QCOMPARE(testdb::scalar(p.dir.database(),
                                "select group_concat(id_statusa) from (select id_statusa from nalozi order by id)"),
                 QString("1,1,1,1,1"));
    }
};

QTEST_MAIN(TestStampaNaloga)
#include "tst_PocetnaStampa.moc"

// The dot-matrix print run against a private CUPS scheduler: every order and copy is one
// raw document with exactly the bytes of its layout, the print file holds the last job,
// the printer is chosen by its position, and failures stop the run.
#include "CupsScheduler.h"
#include "TestDatabase.h"
#include "data/Nalog.h"
#include "platform/Database.h"
#include "platform/Printers.h"
#include "printing/DotMatrixRun.h"
#include "printing/NalogVirman.h"
#include "printing/PrintFile.h"

#include <QFile>
#include <QPrinterInfo>
#include <QTest>
#include <memory>

namespace {

const QLocale kUs(QLocale::English, QLocale::UnitedStates);

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // Returns an empty array when the file cannot be opened, so a print file that was never
    // written compares unequal to any non-empty expected content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A program directory with orders in baza.db and the print query open on them.
struct Orders
{
    // Declared before sesija, so it is built first; the constructor needs its database path before
    // the session opens it.
    TestProgramDir dir;
    SesijaBaze sesija;
    // A reference into sesija, declared after it so it is bound only once the session exists; it
    // stays valid for the struct's lifetime.
    DbQuery &upit = sesija.Upit;

    Orders()
    {
        const QString db = dir.database();
        const Nalog prvi = testdb::primerNaloga([](Nalog &n) {
            n.id = 1;
            // Text fields end every line with CRLF and mix Latin letters with diacritics and
            // Cyrillic, so the layout's character table is exercised.
            n.platilac = "Šumadija DOO\r\nKralja Petra 12\r\n34000 Kragujevac\r\n";
            n.primalac = "Добављач АД\r\nЊегошева 3\r\n18000 Ниш\r\n";
            n.opis = "Uplata\r\nračun 15\r\nza mart\r\n";
            n.iznos = 1234.5;
            n.mod1 = 97;
            n.poz1 = "12-345";
            n.rnPl = "160-0000000012345-67";
            n.mod2 = 0;
            n.poz2 = "";
            n.rnPr = "205-0000000098765-43";
            n.datum = QDate(2024, 3, 15);
            n.dValute = QDate();
            n.hitno = true;
        });
        testdb::dodajNalog(db, prvi);
        // Deleted orders are printed as well: the print query does not look at obrisan.
        Nalog drugi = prvi;
        drugi.id = 2;
        drugi.platilac = "Drugi platilac\r\nUlica 2\r\nNovi Sad\r\n";
        drugi.primalac = "Primalac\r\nAdresa\r\nMesto\r\n";
        // The payer code and the second model are left empty, and the date below is null, so the
        // layout's handling of absent values is covered.
        drugi.sifPl.reset();
        drugi.opis = "Druga svrha\r\n\r\n\r\n";
        drugi.iznos = 0.0;
        drugi.mod1 = 0;
        drugi.poz1 = "";
        drugi.rnPl = "170-0000000000001-11";
        drugi.mod2.reset();
        drugi.poz2 = "99";
        drugi.rnPr = "205-0000000000002-22";
        drugi.mesto = "";
        drugi.datum = QDate();
        drugi.hitno = false;
        drugi.obrisan = true;
        testdb::dodajNalog(db, drugi);
        // Opened only after both rows are inserted, so the query sees both orders.
        sesija.Otvori(db);
        upit.SQL << QStringLiteral("select * from nalozi S where id in (1,2)");
        upit.open();
    }

    // The orders of the query, as the print command reads them.
    QList<Nalog> nalozi()
    {
        QList<Nalog> out;
        // Built once for the query and read once per row; each procitaj call reads whatever row
        // the cursor is on.
        const CitacNaloga citac(upit);
        // Rewinds the shared cursor with first(), so nalozi and expectedJobs can be called in any
        // order and each sees both rows.
        for (upit.first(); !upit.eof(); upit.next())
            out.append(citac.procitaj());
        return out;
    }

    // The jobs the layouts build for the rows, in the query's order.
    QList<QByteArray> expectedJobs(bool thirdKind, bool cirilica)
    {
        QList<QByteArray> jobs;
        for (upit.first(); !upit.eof(); upit.next()) {
            // A fresh layout object per row, so no state from one order carries into the next.
            TNalogVirman n;
            // Exactly one of the two script flags is set, following cirilica.
            n.PismoLatinica = !cirilica;
            n.PismoCirilica = cirilica;
            n.fillFrom(CitacNaloga(upit).procitaj(), kUs);
            // thirdKind selects layout B; otherwise layout A is built.
            jobs.append(thirdKind ? n.layoutB() : n.layoutA());
        }
        return jobs;
    }
};

}  // namespace

class TstDotMatrixPrint : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void qtListsTheSchedulersQueues();
    void everyOrderAndCopyIsOneDocument();
    void copyCount_data();
    void copyCount();
    void printerChosenByPosition();
    void refusedJobStopsTheRun();
    void printerPositionNotInstalled();
    void printFileNotWritableSendsNothing();
    void otherPrintModeSendsNothing();

private:
    // The printer's index in the installed list, or -1 when the queue is not installed.
    int position(const QString &queue) const { return printers::installedPrinters().indexOf(queue); }
    DotMatrixSettings settings(const QString &queue, const QString &programDir) const
    {
        DotMatrixSettings s;
        s.printerName = queue;
        s.printerIndex = position(queue);
        s.programDir = programDir;
        s.locale = kUs;
        return s;
    }

    // One scheduler is shared by every test: started in initTestCase and stopped in
    // cleanupTestCase.
    CupsScheduler m_cups;
};

void TstDotMatrixPrint::initTestCase()
{
    // Before any printer call of this process: CUPS and Qt read CUPS_SERVER once.
    QVERIFY2(m_cups.start(), qPrintable(m_cups.errorString()));
    for (const char *q : {"matricni1", "matricni2", "odbija"})
        QVERIFY2(m_cups.addQueue(QString::fromLatin1(q)), qPrintable(m_cups.errorString()));
    // Jobs sent to odbija are refused by the scheduler, which refusedJobStopsTheRun relies on.
    QVERIFY2(m_cups.rejectJobs(QStringLiteral("odbija")), qPrintable(m_cups.errorString()));
}

void TstDotMatrixPrint::init()
{
    // Waits for jobs from the previous test to finish before clearing, so late jobs are not
    // counted in the next test.
    QVERIFY2(m_cups.waitUntilIdle(), qPrintable(m_cups.errorString()));
    m_cups.clearCaptured();
}

void TstDotMatrixPrint::cleanupTestCase() { m_cups.stop(); }

void TstDotMatrixPrint::qtListsTheSchedulersQueues()
{
    const QStringList installed = printers::installedPrinters();
    // The list must equal Qt's own, including its order, because positions in one are used as
    // indexes into the other.
    QCOMPARE(installed, QPrinterInfo::availablePrinterNames());
    QVERIFY2(installed.contains("matricni1") && installed.contains("matricni2") && installed.contains("odbija"),
             qPrintable(installed.join(", ")));
}

void TstDotMatrixPrint::everyOrderAndCopyIsOneDocument()
{
    Orders orders;
    const QList<QByteArray> built = orders.expectedJobs(false, false);
    QCOMPARE(built.size(), 2);
    // Two distinct jobs are needed; if they were equal, the per-copy order check below could not
    // tell the orders apart.
    QVERIFY(built[0] != built[1]);

    printDotMatrix(orders.nalozi(), 3, false, settings("matricni1", orders.dir.path()));
    QVERIFY2(m_cups.waitUntilIdle(), qPrintable(m_cups.errorString()));

    // All copies of one order come before the next order: order 1 three times, then order 2 three
    // times.
    const QList<QByteArray> expected = {built[0], built[0], built[0], built[1], built[1], built[1]};
    const QList<QByteArray> received = m_cups.capturedJobs("matricni1");
    QCOMPARE(received.size(), 6);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(received[i].toHex(' '), expected[i].toHex(' '));
    QVERIFY(m_cups.capturedJobs("matricni2").isEmpty());
    // After the run, the print file holds only the last job, followed by CRLF.
    QCOMPARE(readFile(printfile::path(orders.dir.path())), built[1] + "\r\n");
}

void TstDotMatrixPrint::copyCount_data()
{
    QTest::addColumn<int>("copies");
    QTest::newRow("none") << 0;
    QTest::newRow("negative") << -2;
}

void TstDotMatrixPrint::copyCount()
{
    QFETCH(int, copies);
    Orders orders;
    printDotMatrix(orders.nalozi(), copies, false, settings("matricni1", orders.dir.path()));
    QVERIFY2(m_cups.waitUntilIdle(), qPrintable(m_cups.errorString()));
    QVERIFY(m_cups.capturedJobs("matricni1").isEmpty());
    // With no copies, the print file is not created at all.
    QVERIFY(!QFile::exists(printfile::path(orders.dir.path())));
}

void TstDotMatrixPrint::printerChosenByPosition()
{
    // Third kind (layout B) with the Cyrillic table, on the second queue.
    Orders orders;
    const QList<QByteArray> built = orders.expectedJobs(true, true);
    DotMatrixSettings s = settings("matricni2", orders.dir.path());
    // matricni2 lies after matricni1 in the list, so an index pointing at the wrong queue would
    // show up as jobs on matricni1.
    QVERIFY(s.printerIndex > position("matricni1"));
    s.latinica = false;
    s.cirilica = true;
    printDotMatrix(orders.nalozi(), 2, true, s);
    QVERIFY2(m_cups.waitUntilIdle(), qPrintable(m_cups.errorString()));

    QVERIFY(m_cups.capturedJobs("matricni1").isEmpty());
    const QList<QByteArray> received = m_cups.capturedJobs("matricni2");
    QCOMPARE(received, (QList<QByteArray>{built[0], built[0], built[1], built[1]}));
    // The length 10 is passed explicitly because the literal contains zero bytes, which would end
    // a plain C string early.
    QVERIFY(received[0].startsWith(QByteArray("\x1B\x40\x1B\x28\x74\x03\x00\x31\x06\x00", 10)));
}

void TstDotMatrixPrint::refusedJobStopsTheRun()
{
    Orders orders;
    const QList<QByteArray> built = orders.expectedJobs(false, false);
    QVERIFY_THROWS_EXCEPTION(PrinterError,
                             printDotMatrix(orders.nalozi(), 3, false, settings("odbija", orders.dir.path())));
    // The print file is written before the job is sent: it holds the refused first job.
    QCOMPARE(readFile(printfile::path(orders.dir.path())), built[0] + "\r\n");
    QVERIFY2(m_cups.waitUntilIdle(), qPrintable(m_cups.errorString()));
    // Although the run was given three copies, the refused queue captured nothing.
    QVERIFY(m_cups.capturedJobs("odbija").isEmpty());
}

void TstDotMatrixPrint::printerPositionNotInstalled()
{
    Orders orders;
    // -1 and size() lie just outside the valid range 0..size-1; the queue name stays valid, so
    // only the index decides.
    for (int index : {-1, int(printers::installedPrinters().size())}) {
        DotMatrixSettings s = settings("matricni1", orders.dir.path());
        s.printerIndex = index;
        QVERIFY_THROWS_EXCEPTION(PrinterError, printDotMatrix(orders.nalozi(), 1, false, s));
    }
    QVERIFY2(m_cups.waitUntilIdle(), qPrintable(m_cups.errorString()));
    QVERIFY(m_cups.capturedJobs("matricni1").isEmpty());
}

void TstDotMatrixPrint::printFileNotWritableSendsNothing()
{
    Orders orders;
    // A directory that does not exist, so the print file cannot be written; the run throws before
    // any job is sent.
    const QString missingDir = orders.dir.file("nema");
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             printDotMatrix(orders.nalozi(), 2, false, settings("matricni1", missingDir)));
    QVERIFY2(m_cups.waitUntilIdle(), qPrintable(m_cups.errorString()));
    QVERIFY(m_cups.capturedJobs("matricni1").isEmpty());
}

void TstDotMatrixPrint::otherPrintModeSendsNothing()
{
    // A bare layout object with only the printer index and print mode set.
    TNalogVirman n;
    n.StampacIndex = position("matricni1");
    n.NacinStampe = 1;
    n.PosaljiStampacu("raw 1\x0C");
    n.NacinStampe = 2;
    n.PosaljiStampacu("raw 2\x0C");
    QVERIFY2(m_cups.waitUntilIdle(), qPrintable(m_cups.errorString()));
    // Only the job sent in mode 1 reaches the queue; the mode 2 call sends nothing.
    QCOMPARE(m_cups.capturedJobs("matricni1"), QList<QByteArray>{"raw 1\x0C"});
}

QTEST_MAIN(TstDotMatrixPrint)
#include "tst_DotMatrixPrint.moc"

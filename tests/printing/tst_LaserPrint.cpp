// Laser printing through a private CUPS scheduler: the templates adapted to the options,
// the preview window, and the PDF the printer receives read back with pdftotext: each
// order's values where the template puts them (moved by the margins), pages per order,
// copies, pages chosen in the preview, and nothing printed when the preview is closed.
// Then the third kind's text page.
#include "CupsScheduler.h"
#include "PdfText.h"
#include "PreviewAnswer.h"
#include "TestDatabase.h"

#include "data/Nalog.h"
#include "platform/NumberForms.h"
#include "platform/Printers.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/TfrPreview.h"
#include "printing/IzvestajNaloga.h"
#include "printing/TekstTreceVrste.h"

#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

namespace {

// Serbian Latin locale used for both the settings and the expected amount text, so both sides
// format numbers the same way.
const QLocale kSr(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia);
const QString kResources = QStringLiteral(TORVELA_SOURCE_DIR "/resources");
// 72/96 = 0.75; for example, a left-aligned memo at left 100 with margin 40 is expected at (40 +
// 100 + 2) × 0.75 = 106.5 pt.
constexpr double kPt = 72.0 / 96.0;  // points per drawing unit

Nalog nalog(int i)
{
    Nalog n = testdb::primerNaloga();
    n.id = i;
    // Each order's text carries its number i, so its page can be identified; for i = 2 the payer
    // account is "160-0000000012342-67".
    n.platilac = QStringLiteral("Platilac%1 DOO\r\nKralja Petra 12\r\n34000 Kragujevac\r\n").arg(i).toUtf8();
    n.rnPl = QStringLiteral("160-000000001234%1-67").arg(i).toUtf8();
    n.rnPr = QStringLiteral("205-000000009876%1-43").arg(i).toUtf8();
    // The amount grows with i: 1234.5, 2469.0, and so on.
    n.iznos = 1234.5 * i;
    n.mod1 = 97;
    n.poz1 = QStringLiteral("12-34%1").arg(i).toUtf8();
    n.poz2 = QStringLiteral("2024-0%1").arg(i).toUtf8();
    n.datum = QDate(2024, 3, 10 + i);
    return n;
}

QList<Nalog> nalozi(int count)
{
    QList<Nalog> out;
    for (int i = 1; i <= count; ++i)
        out.append(nalog(i));
    return out;
}

// The template's object as the file has it.
struct Mesto
{
    // Position and size in drawing units, as stored in the template before any adaptation.
    double left, top, width, height;
};
Mesto mesto(const QString &sablon, const QString &name)
{
    Report r;
    // Loaded afresh on every call, so the positions come from the file and not from a report
    // already changed by PodesiSablon.
    r.loadFromFile(QDir(kResources).filePath(sablon));
    const ReportView *v = r.page(0).findObject(name);
    if (!v)
        qFatal("no %s", qPrintable(name));
    return {v->Left, v->Top, v->Width, v->Height};
}

}  // namespace

class TstLaserPrint : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void templateAdaptedToTheOptions_data();
    void templateAdaptedToTheOptions();
    void templateWithoutItsObjects_data();
    void templateWithoutItsObjects();
    void missingTemplate();
    void oneOrderPerPage();
    void severalOrdersPerPage();
    void depositOrders();
    void copiesAndPages_data();
    void copiesAndPages();
    void closedPreviewPrintsNothing();
    void previewZoom();
    void textPage();

private:
    PodesavanjaIzvestaja podesavanja(int papirTip) const
    {
        PodesavanjaIzvestaja p;
        p.stampac = printers::installedPrinters().indexOf(QStringLiteral("laser1"));
        p.papirTip = papirTip;
        // Orientation 0 is landscape and 1 is portrait, as templateAdaptedToTheOptions checks. The
        // envelope kind gets margins 30/40, A4 gets 20/0, and only the several-per-page kind shows
        // the line.
        p.papirVel = papirTip == 0 ? 27 : 9;  // DL envelope / A4
        p.papirOrent = papirTip == 0 ? 0 : 1;
        p.marginaTop = papirTip == 0 ? 30 : 20;
        p.marginaLeft = papirTip == 0 ? 40 : 0;
        p.prikazLinije = papirTip == 1;
        p.programDir = kResources;
        p.locale = kSr;
        return p;
    }
    // The one document the queue received, read back.
    PdfText printed()
    {
        // Uses qFatal rather than QVERIFY, because this helper returns a PdfText; any failure
        // aborts the run.
        if (!m_cups.waitUntilIdle())
            qFatal("CUPS busy");
        const QList<QByteArray> jobs = m_cups.capturedJobs(QStringLiteral("laser1"));
        if (jobs.size() != 1)
            qFatal("%d documents instead of one", int(jobs.size()));
        if (!jobs[0].startsWith("%PDF"))
            qFatal("not a PDF");
        m_lastPdf = jobs[0];
        return readPdf(jobs[0]);
    }
    // The value stands in the template's memo on that page, the memo moved by the margins.
    void checkValue(const PdfText &pdf, int page, const QString &value, const QString &sablon, const QString &memo,
                    double bandTop, double marginLeft, Qt::Alignment align = Qt::AlignLeft);

    CupsScheduler m_cups;
    QByteArray m_lastPdf;
};

void TstLaserPrint::initTestCase()
{
    QVERIFY2(m_cups.start(), qPrintable(m_cups.errorString()));
    for (const char *q : {"laser1", "laser2"})
        QVERIFY2(m_cups.addQueue(QString::fromLatin1(q)), qPrintable(m_cups.errorString()));
}

void TstLaserPrint::init()
{
    QVERIFY2(m_cups.waitUntilIdle(), qPrintable(m_cups.errorString()));
    m_cups.clearCaptured();
}

void TstLaserPrint::cleanupTestCase() { m_cups.stop(); }

void TstLaserPrint::checkValue(const PdfText &pdf, int page, const QString &value, const QString &sablon,
                               const QString &memo, double bandTop, double marginLeft, Qt::Alignment align)
{
    const QList<PdfWord> found = pdf.find(value, page);
    // The value must appear exactly once on the page, so values shared between memos cannot be
    // checked this way.
    QVERIFY2(found.size() == 1,
             qPrintable(QStringLiteral("\"%1\" %2 times on page %3").arg(value).arg(found.size()).arg(page)));
    const Mesto m = mesto(sablon, memo);
    const QRectF box = found[0].box;
    // Expected x depends on alignment. Left text starts 2 units inside the memo, right text ends 2
    // units before its right edge, and centred text sits at the memo's middle. All positions are
    // shifted by marginLeft, scaled to points and allowed 1 pt of error.
    if (align == Qt::AlignHCenter)
        QVERIFY2(qAbs(box.center().x() - (marginLeft + m.left + m.width / 2) * kPt) < 1.0,
                 qPrintable(QStringLiteral("%1 centred at %2").arg(value).arg(box.center().x())));
    else if (align == Qt::AlignRight)
        QVERIFY2(qAbs(box.right() - (marginLeft + m.left + m.width - 2) * kPt) < 1.0,
                 qPrintable(QStringLiteral("%1 ends at %2").arg(value).arg(box.right())));
    else
        QVERIFY2(qAbs(box.left() - (marginLeft + m.left + 2) * kPt) < 1.0,
                 qPrintable(QStringLiteral("%1 starts at %2").arg(value).arg(box.left())));
    // Vertically, the word must lie wholly inside the memo's box, offset by the band's top rather
    // than by the left margin.
    QVERIFY2(box.top() >= (bandTop + m.top) * kPt && box.bottom() <= (bandTop + m.top + m.height) * kPt,
             qPrintable(QStringLiteral("%1 from %2 to %3").arg(value).arg(box.top()).arg(box.bottom())));
}

void TstLaserPrint::templateAdaptedToTheOptions_data()
{
    QTest::addColumn<int>("papirTip");
    QTest::addColumn<int>("papirVel");
    QTest::addColumn<int>("papirOrent");
    QTest::addColumn<int>("paperCode");
    QTest::addColumn<double>("bandHeight");
    // The paper code is the chosen size, except that 48 becomes 50 and 116 becomes 118. The band
    // is 1090 high on DL landscape and 2960 on A4 portrait; in every other row it keeps the
    // template's 344.
    QTest::newRow("one per page, DL landscape") << 0 << 27 << 0 << 27 << 1090.0;
    QTest::newRow("one per page, A4 portrait") << 0 << 9 << 1 << 9 << 2960.0;
    QTest::newRow("several per page") << 1 << 47 << 0 << 47 << 344.0;
    QTest::newRow("letter extra") << 1 << 48 << 0 << 50 << 344.0;
    QTest::newRow("no kind chosen: the template's height") << -1 << 116 << 1 << 118 << 344.0;
}

void TstLaserPrint::templateAdaptedToTheOptions()
{
    QFETCH(int, papirTip);
    QFETCH(int, papirVel);
    QFETCH(int, papirOrent);
    // Margins are fixed at 30/40 here, so the shift checks below use 40.
    PodesavanjaIzvestaja p = podesavanja(0);
    p.papirTip = papirTip;
    p.papirVel = papirVel;
    p.papirOrent = papirOrent;
    p.marginaTop = 30;
    p.marginaLeft = 40;
    // Set opposite to podesavanja's default; Line1's visibility follows it.
    p.prikazLinije = papirTip == 0;

    // original is never adapted and serves as the reference for every position check.
    Report original, r;
    original.loadFromFile(QDir(kResources).filePath("nalog_prenos.lrf"));
    r.loadFromFile(QDir(kResources).filePath("nalog_prenos.lrf"));
    PodesiSablon(r, p);
    ReportPage &page = r.page(0);
    QTEST(page.paperCode(), "paperCode");
    QCOMPARE(page.paperOrientation(),
             papirOrent == 0 ? ReportPage::Orientation::Landscape : ReportPage::Orientation::Portrait);
    QTEST(page.findObject("MasterData1")->Height, "bandHeight");
    QCOMPARE(page.findObject("Line1")->Visible, papirTip == 0);
    QCOMPARE(page.MarginTop, original.page(0).MarginTop + 30);
    // Memos and lines move right by the left option; the band does not.
    int moved = 0;
    for (const auto &o : original.page(0).objects()) {
        // Bands stay in place; every other object moves right by 40. moved counts the objects that
        // moved.
        const double shift = dynamic_cast<ReportBandView *>(o.get()) ? 0 : 40;
        QCOMPARE(page.findObject(o->Name)->Left, o->Left + shift);
        QCOMPARE(page.findObject(o->Name)->Top, o->Top);
        moved += shift != 0;
    }
    // Guards against the loop passing trivially on a template with few or no objects.
    QVERIFY(moved > 20);

    // For this print only: the next load starts again from the file.
    Report next;
    next.loadFromFile(QDir(kResources).filePath("nalog_prenos.lrf"));
    QCOMPARE(next.page(0).findObject("Iznos")->Left, original.page(0).findObject("Iznos")->Left);
    // 344 is the band height stored in the file, unchanged by the earlier adaptation.
    QCOMPARE(next.page(0).findObject("MasterData1")->Height, 344.0);
}

void TstLaserPrint::templateWithoutItsObjects_data()
{
    QTest::addColumn<QByteArray>("objects");
    // Three broken templates: the band is missing, the line is missing, or Line1 is a memo instead
    // of a line.
    QTest::newRow("no MasterData1") << QByteArray("<Band name=\"Traka\" top=\"0\" height=\"300\"/>"
                                                  "<Line name=\"Line1\" top=\"290\" width=\"700\"/>");
    QTest::newRow("no Line1") << QByteArray("<Band name=\"MasterData1\" top=\"0\" height=\"300\"/>");
    QTest::newRow("Line1 is a memo") << QByteArray("<Band name=\"MasterData1\" top=\"0\" height=\"300\"/>"
                                                   "<Memo name=\"Line1\" top=\"290\">- - -</Memo>");
}

void TstLaserPrint::templateWithoutItsObjects()
{
    QFETCH(QByteArray, objects);
    QTemporaryDir dir;
    QFile f(dir.filePath("nalog_prenos.lrf"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // A minimal template holding only the objects of this row; kind 0 below reads this file name.
    f.write("<LazReport><Page>" + objects + "</Page></LazReport>");
    f.close();
    PodesavanjaIzvestaja p = podesavanja(0);
    p.programDir = dir.path();
    PreviewAnswer answer;
    answer.arm();
    QVERIFY_THROWS_EXCEPTION(ReportError, StampajIzvestaj(nalozi(1), 0, 1, p));
    // The preview never opened, so the error is raised before the preview and before any job.
    QVERIFY(!answer.seen);
    QVERIFY(m_cups.waitUntilIdle());
    QVERIFY(m_cups.capturedJobs("laser1").isEmpty());
}

void TstLaserPrint::missingTemplate()
{
    QTemporaryDir dir;
    PodesavanjaIzvestaja p = podesavanja(0);
    p.programDir = dir.path();
    try {
        // Kind 1 needs nalog_uplata.lrf, which the empty directory lacks; the error message must
        // name that file.
        StampajIzvestaj(nalozi(1), 1, 1, p);
        QFAIL("printed");
    } catch (const ReportError &e) {
        QVERIFY2(QString::fromUtf8(e.what()).contains("nalog_uplata.lrf"), e.what());
    }
    // A kind without a template prints nothing.
    QVERIFY(!StampajIzvestaj(nalozi(1), 2, 1, podesavanja(0)));
}

void TstLaserPrint::oneOrderPerPage()
{
    PreviewAnswer answer;
    answer.arm();
    QVERIFY(StampajIzvestaj(nalozi(2), 0, 1, podesavanja(0)));
    QVERIFY(answer.seen);
    QCOMPARE(answer.title, QString::fromUtf8("Pregled štampe"));
    // A fresh preview for two orders shows pages "1-2", one copy and 100% zoom.
    QCOMPARE(answer.size, QSize(896, 662));
    QCOMPARE(answer.pagesShown, QString("1-2"));
    QCOMPARE(answer.copiesShown, 1);
    QCOMPARE(answer.zoomShown, 100);

    const PdfText pdf = printed();
    QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
    QCOMPARE(pdf.pages.size(), 2);
    // DL envelope across: 220 x 110 mm.
    QVERIFY(qAbs(pdf.pages[0].width() - 220 / 25.4 * 72) < 1 && qAbs(pdf.pages[0].height() - 110 / 25.4 * 72) < 1);
    for (int i = 1; i <= 2; ++i) {
        const Nalog n = nalog(i);
        // The template's page has no margin: the band starts at the top option, 30.
        checkValue(pdf, i, QString::fromUtf8(n.rnPl), "nalog_prenos.lrf", "RacunPlatioca", 30, 40);
        checkValue(pdf, i, QString::fromUtf8(n.rnPr), "nalog_prenos.lrf", "RacunPrimaoca", 30, 40);
        checkValue(pdf, i, QString::fromUtf8(n.poz1), "nalog_prenos.lrf", "PozivZaduzenja", 30, 40);
        checkValue(pdf, i, QString::fromUtf8(n.poz2), "nalog_prenos.lrf", "PozivOdobrenja", 30, 40);
        checkValue(pdf, i, n.datum.toString("dd.MM.yyyy."), "nalog_prenos.lrf", "DatumPrijema", 30, 40,
                   Qt::AlignHCenter);
        checkValue(pdf, i, QStringLiteral("Platilac%1").arg(i), "nalog_prenos.lrf", "Platilac", 30, 40);
        checkValue(pdf, i, amountText(n.iznos, kSr), "nalog_prenos.lrf", "Iznos", 30, 40, Qt::AlignRight);
        QCOMPARE(pdf.find("97", i).size(), 2);  // both models
    }
    // Order 2's account is absent from page 1, so each order has its own page.
    QCOMPARE(pdf.find(QString::fromUtf8(nalog(2).rnPl), 1).size(), 0);
}

void TstLaserPrint::severalOrdersPerPage()
{
    PreviewAnswer answer;
    answer.arm();
    QVERIFY(StampajIzvestaj(nalozi(4), 0, 1, podesavanja(1)));
    QCOMPARE(answer.pagesShown, QString("1-2"));
    const PdfText pdf = printed();
    // A4 upright holds three orders of 344 units under the top option of 20.
    QCOMPARE(pdf.pages.size(), 2);
    QVERIFY(qAbs(pdf.pages[0].width() - 210 / 25.4 * 72) < 1 && qAbs(pdf.pages[0].height() - 297 / 25.4 * 72) < 1);
    for (int i = 1; i <= 3; ++i)
        checkValue(pdf, 1, QString::fromUtf8(nalog(i).rnPl), "nalog_prenos.lrf", "RacunPlatioca", 20 + (i - 1) * 344,
                   0);
    // The fourth order starts page 2 at the top option of 20.
    checkValue(pdf, 2, QString::fromUtf8(nalog(4).rnPl), "nalog_prenos.lrf", "RacunPlatioca", 20, 0);
}

void TstLaserPrint::depositOrders()
{
    PreviewAnswer answer;
    answer.arm();
    Nalog n = nalog(1);
    // With kind 1 below, the order is printed on the deposit template nalog_uplata.lrf.
    n.idVrste = 2;
    QVERIFY(StampajIzvestaj({n}, 1, 1, podesavanja(0)));
    const PdfText pdf = printed();
    QCOMPARE(pdf.pages.size(), 1);
    QCOMPARE(pdf.find("UPLATU").size(), 1);
    checkValue(pdf, 1, QString::fromUtf8(n.rnPr), "nalog_uplata.lrf", "RacunPrimaoca", 30, 40);
    checkValue(pdf, 1, QString::fromUtf8(n.poz2), "nalog_uplata.lrf", "PozivOdobrenja", 30, 40);
    checkValue(pdf, 1, amountText(n.iznos, kSr), "nalog_uplata.lrf", "Iznos", 30, 40, Qt::AlignRight);
    // A deposit order has no payer account.
    QVERIFY(pdf.find(QString::fromUtf8(n.rnPl)).isEmpty());
}

void TstLaserPrint::copiesAndPages_data()
{
    QTest::addColumn<int>("kopije");  // from the print command
    QTest::addColumn<int>("shown");  // in "Broj kopija:"
    QTest::addColumn<std::optional<int>>("copies");  // set in the preview
    QTest::addColumn<std::optional<QString>>("pages");
    QTest::addColumn<QList<int>>("printed");  // orders of the printed pages
    // The command's copy count is shown clamped to 1..1000: 0 and -3 show 1, and 5000 shows 1000.
    QTest::newRow("0 copies shown as 1") << 0 << 1 << std::optional<int>() << std::optional<QString>()
                                         << QList<int>{1, 2};
    // Two copies set in the preview are printed as whole sets: 1, 2, 1, 2.
    QTest::newRow("5000 shown as 1000") << 5000 << 1000 << std::optional<int>(2) << std::optional<QString>()
                                        << QList<int>{1, 2, 1, 2};
    QTest::newRow("negative shown as 1") << -3 << 1 << std::optional<int>() << std::optional<QString>("2")
                                         << QList<int>{2};
    // Typed pages print in the order typed, and the three copies repeat that sequence.
    QTest::newRow("three copies of a typed range")
        << 3 << 3 << std::optional<int>() << std::optional<QString>("2,1") << QList<int>{2, 1, 2, 1, 2, 1};
}

void TstLaserPrint::copiesAndPages()
{
    QFETCH(int, kopije);
    QFETCH(std::optional<int>, copies);
    QFETCH(std::optional<QString>, pages);
    QFETCH(QList<int>, printed);
    PreviewAnswer answer;
    answer.copies = copies;
    answer.pages = pages;
    answer.arm();
    QVERIFY(StampajIzvestaj(nalozi(2), 0, kopije, podesavanja(0)));
    QTEST(answer.copiesShown, "shown");
    // Written with this-> because the local list named printed hides the member function.
    const PdfText pdf = this->printed();
    QCOMPARE(pdf.pages.size(), printed.size());
    for (int page = 1; page <= printed.size(); ++page)
        QCOMPARE(pdf.find(QString::fromUtf8(nalog(printed[page - 1]).rnPl), page).size(), 1);
}

void TstLaserPrint::closedPreviewPrintsNothing()
{
    PreviewAnswer answer;
    // The answerer closes the preview without printing, so the call returns false and nothing
    // reaches the queue.
    answer.print = false;
    answer.arm();
    QVERIFY(!StampajIzvestaj(nalozi(2), 0, 1, podesavanja(0)));
    QVERIFY(answer.seen);
    QVERIFY(m_cups.waitUntilIdle());
    QVERIFY(m_cups.capturedJobs("laser1").isEmpty());
}

void TstLaserPrint::previewZoom()
{
    TPrintPreview w;
    // A fresh preview shows pages "1-1", allows 1..1000 copies and zoom 25..500.
    QCOMPARE(w.PageNumber->text(), QString("1-1"));
    QCOMPARE(w.Copies->minimum(), 1);
    QCOMPARE(w.Copies->maximum(), 1000);
    QCOMPARE(w.TrackBar1->minimum(), 25);
    QCOMPARE(w.TrackBar1->maximum(), 500);
    w.TrackBar1->setValue(200);
    QCOMPARE(w.frPreview1->zoom(), 200);
    QCOMPARE(w.Label4->text(), QString("200%"));
    w.TrackBar1->setValue(140);  // between the steps of 25
    // 140 lies 15 above 125 and 10 below 150, so it snaps to 150.
    QCOMPARE(w.TrackBar1->value(), 150);
    QCOMPARE(w.frPreview1->zoom(), 150);
    QCOMPARE(w.Label4->text(), QString("150%"));
    w.show();  // showing starts again at 100
    QCOMPARE(w.frPreview1->zoom(), 100);
    QCOMPARE(w.Label4->text(), QString("100%"));
}

void TstLaserPrint::textPage()
{
    QList<Nalog> tri = nalozi(3);
    tri[0].hitno = true;
    QTemporaryDir dir;
    // Two copies; the callback sends each copy's lines to laser2 as text.
    StampajTrecuVrstu(tri, 2, dir.path(), kSr,
                      [](const QList<QByteArray> &linije) { StampajTekstLinije("laser2", linije); });
    QVERIFY(m_cups.waitUntilIdle());
    const QList<QByteArray> jobs = m_cups.capturedJobs("laser2");
    QCOMPARE(jobs.size(), 2);  // one document per copy
    const PdfText pdf = readPdf(jobs[0]);
    const PdfText second = readPdf(jobs[1]);
    QCOMPARE(second.words.size(), pdf.words.size());
    for (qsizetype i = 0; i < pdf.words.size(); ++i)
        QVERIFY(second.words[i].text == pdf.words[i].text && second.words[i].box == pdf.words[i].box);
    QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
    QCOMPARE(pdf.pages.size(), 1);  // 66 lines on one page

    // The font, by name, bold.
    QTemporaryFile file;
    QVERIFY(file.open());
    file.write(jobs[0]);
    file.flush();
    QProcess fonts;
    // pdffonts lists the fonts in the PDF; the check needs bold monospace and no proportional
    // DejaVu Sans.
    fonts.start("pdffonts", {file.fileName()});
    QVERIFY(fonts.waitForFinished());
    const QByteArray list = fonts.readAllStandardOutput();
    QVERIFY2(list.contains("DejaVuSansMono-Bold") && !list.contains("DejaVuSans-"), list.constData());

    // Lines step down evenly from x = 200 pixels at 600 dpi (24 pt); the accounts right-
    // justified to 74 columns start at column 54, the urgent mark stands in column 40.
    // DejaVu Sans Mono advances 0.6021 em; 11 points are 92 whole pixels at 600 dpi.
    const double column = 0.6021 * 92 * 72 / 600;
    QList<double> tops;
    for (const Nalog &n : tri) {
        const QList<PdfWord> w = pdf.find(QString::fromUtf8(n.rnPl));
        QCOMPARE(w.size(), 1);
        QVERIFY2(qAbs(w[0].box.left() - (24 + 54 * column)) < 0.5, qPrintable(QString::number(w[0].box.left())));
        tops.append(w[0].box.top());
    }
    // Lines go down the page and are evenly spaced, within 0.2 pt.
    QVERIFY(tops[1] > tops[0] && qAbs((tops[2] - tops[1]) - (tops[1] - tops[0])) < 0.2);
    const QList<PdfWord> x = pdf.find("X");
    QCOMPARE(x.size(), 1);
    QVERIFY2(qAbs(x[0].box.left() - (24 + 39 * column)) < 0.5, qPrintable(QString::number(x[0].box.left())));
    // Only the first order is urgent, so there is one X, on a line above that order's account
    // line.
    QVERIFY(x[0].box.top() < tops[0]);

    // Sending text to a queue that is not installed throws PrinterError.
    QVERIFY_THROWS_EXCEPTION(PrinterError, StampajTekstLinije("nema", {"a"}));
}

QTEST_MAIN(TstLaserPrint)
#include "tst_LaserPrint.moc"

// The report engine: templates read from their XML form, the paper codes of the options'
// list, how data bands fill pages, page ranges, and a preview that draws only the pages
// in view.
#include "platform/PaperSizes.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDataSet.h"
#include "platform/report/ReportError.h"
#include "platform/report/TfrPreview.h"

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Records 1..n with the fields "broj" (the record's number) and "ime".
class Brojevi : public ReportDataSet
{
public:
    explicit Brojevi(int n) : m_n(n) {}
    int recordCount() const override { return m_n; }
    int fieldIndex(const QString &name) const override
    {
        // Any other name gives -1. A memo naming such a field is refused, as unknownFieldIsRefused
        // checks.
        return name == QLatin1String("broj") ? 0 : name == QLatin1String("ime") ? 1 : -1;
    }
    QString fieldText(int record, int field) const override
    {
        // Field 0 yields the record number counted from 1, so record index 1 reads 2. Every record
        // shares the same two-line name.
        return field == 0 ? QString::number(record + 1) : QStringLiteral("Đorđe\nČačak");
    }

private:
    int m_n;
};

// A template of one page: paper A4 portrait, margins 20 units top and bottom, the data
// band 300 units high with one memo and the dashed line.
QByteArray sablon(const QByteArray &bandHeight = "300", const QByteArray &memo = "Red [broj]: [ime]")
{
    // Both arguments are spliced in as raw text. A non-numeric band height therefore gives a
    // template that is well-formed XML but holds a bad number. The XML comment must not stop
    // loading.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LazReport>\n"
           " <Page paper=\"9\" orientation=\"portrait\" marginTop=\"20\" marginBottom=\"20\" marginLeft=\"5\">\n"
           "  <Band name=\"MasterData1\" type=\"MasterData\" top=\"10\" height=\""
        + bandHeight
        + "\"/>\n"
          "  <Memo name=\"Memo1\" left=\"30\" top=\"40\" width=\"300\" height=\"40\" size=\"10\" bold=\"1\""
          " align=\"right\" valign=\"center\" frame=\"1\">"
        + memo
        + "</Memo>\n"
          "  <!-- a comment -->\n"
          "  <Line name=\"Line1\" left=\"0\" top=\"300\" width=\"700\" height=\"0\" style=\"dash\"/>\n"
          " </Page>\n</LazReport>\n";
}

QString pisi(const QTemporaryDir &dir, const QByteArray &content)
{
    // Every call writes the same t.lrf, replacing the previous template. qFatal ends the run when
    // the write fails or is short.
    const QString path = dir.filePath(QStringLiteral("t.lrf"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        qFatal("cannot write the template");
    return path;
}

}  // namespace

class TstReport : public QObject
{
    Q_OBJECT
private slots:
    void readsTheTemplate();
    void badTemplates_data();
    void badTemplates();
    void paperCodes_data();
    void paperCodes();
    void bandsFillPages_data();
    void bandsFillPages();
    void unknownFieldIsRefused();
    void hiddenObjectsAreNotDrawn();
    void pageList_data();
    void pageList();
    void previewDrawsOnlyThePagesInView();

private:
    QTemporaryDir m_dir;
};

void TstReport::readsTheTemplate()
{
    Report r;
    r.loadFromFile(pisi(m_dir, sablon()));
    QCOMPARE(r.pageCount(), 1);
    ReportPage &p = r.page(0);
    QCOMPARE(p.paperCode(), 9);
    // Width and height come from the paper code, since the template gives only paper 9 and
    // portrait.
    QCOMPARE(p.paperWidth(), 2100);
    QCOMPARE(p.paperHeight(), 2970);
    QCOMPARE(p.MarginTop, 20.0);
    auto *band = dynamic_cast<ReportBandView *>(p.findObject(QStringLiteral("MasterData1")));
    QVERIFY(band);
    QCOMPARE(band->Height, 300.0);
    auto *memo = dynamic_cast<TfrMemoView *>(p.findObject(QStringLiteral("memo1")));  // names without regard to case
    QVERIFY(memo);
    QCOMPARE(memo->Left, 30.0);
    // fields() lists the bracketed names of the memo text in the order they appear.
    QCOMPARE(memo->fields(), (QStringList{"broj", "ime"}));
    QVERIFY(memo->Bold && memo->Frame);
    QCOMPARE(memo->Alignment, Qt::AlignRight | Qt::AlignVCenter);
    auto *line = dynamic_cast<TfrLineView *>(p.findObject(QStringLiteral("Line1")));
    QVERIFY(line);
    QCOMPARE(line->Style, Qt::DashLine);
    QVERIFY(!p.findObject(QStringLiteral("Nema")));

    const Brojevi data(2);
    // An empty list from bindFields means every bracketed name was found in the data set.
    QVERIFY(memo->bindFields(data).isEmpty());
    // Record index 1 is the second record, so [broj] becomes 2 and [ime] becomes the name with its
    // line break kept.
    QCOMPARE(memo->textFor(&data, 1), QString::fromUtf8("Red 2: Đorđe\nČačak"));
}

void TstReport::badTemplates_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    // Each row's word must appear in the error text: a word of the message, the expected root
    // name, the unknown object's tag, or the bad value itself.
    QTest::newRow("not XML") << QByteArray("<LazReport><Page>") << "red";
    QTest::newRow("other root") << QByteArray("<Report/>") << "LazReport";
    QTest::newRow("no page") << QByteArray("<LazReport/>") << "stranicu";
    QTest::newRow("unknown object") << QByteArray("<LazReport><Page><Picture/></Page></LazReport>") << "Picture";
    QTest::newRow("bad number") << sablon("visoka") << "visoka";
}

void TstReport::badTemplates()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    Report r;
    try {
        r.loadFromFile(pisi(m_dir, content));
        QFAIL("loaded");
    } catch (const ReportError &e) {
        QVERIFY2(QString::fromUtf8(e.what()).contains(message), e.what());
    }
    // A file that does not exist is refused with the same exception type.
    QVERIFY_THROWS_EXCEPTION(ReportError, r.loadFromFile(m_dir.filePath(QStringLiteral("nema.lrf"))));
}

void TstReport::paperCodes_data()
{
    // Positions of the options' paper list, their codes and the paper as it lies in landscape.
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("0: default (A4 without printers)") << 0 << 0 << 2970 << 2100;
    QTest::newRow("27: DL envelope") << 27 << 27 << 2200 << 1100;
    QTest::newRow("47: envelope invite") << 47 << 47 << 2200 << 2200;
    QTest::newRow("48: letter extra") << 48 << 50 << 3048 << 2413;
    QTest::newRow("116: PRC envelope 10 rotated") << 116 << 118 << 4580 << 3240;
}

void TstReport::paperCodes()
{
    QFETCH(int, position);
    QFETCH(int, code);
    // Positions in the options' list and paper codes agree up to 47 and differ after it: position
    // 48 holds code 50, and position 116 holds code 118.
    QCOMPARE(paperSizes()[size_t(position)].code, code);
    ReportPage p;
    // In landscape the longer side is the width. Switching to portrait must swap the two back,
    // which the reused columns check.
    p.changePaper(code, 0, 0, ReportPage::Orientation::Landscape);
    QCOMPARE(p.paperCode(), code);
    QTEST(p.paperWidth(), "width");
    QTEST(p.paperHeight(), "height");
    p.changePaper(code, 0, 0, ReportPage::Orientation::Portrait);
    QTEST(p.paperWidth(), "height");
    QTEST(p.paperHeight(), "width");
}

void TstReport::bandsFillPages_data()
{
    // A4 portrait is 1122.5 units high; the margins take 40.
    QTest::addColumn<QByteArray>("band");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("pages");
    // Usable height is 1122.5 - 40 = 1082.5. Three bands of 344 take 1032 and a fourth would not
    // fit, so 7 records make pages of 3, 3 and 1.
    QTest::newRow("three bands of 344 per page") << QByteArray("344") << 7 << 3;
    // Two bands of 541.25 take exactly 1082.5, so a band ending on the bottom edge still fits, and
    // 4 records take 2 pages.
    QTest::newRow("exactly filled") << QByteArray("541.25") << 4 << 2;
    // A band that can never fit still gets a page of its own, one per record.
    QTest::newRow("band taller than the page") << QByteArray("2960") << 3 << 3;
    QTest::newRow("no records") << QByteArray("344") << 0 << 0;
}

void TstReport::bandsFillPages()
{
    QFETCH(QByteArray, band);
    QFETCH(int, records);
    Report r;
    r.loadFromFile(pisi(m_dir, sablon(band)));
    // Without a data set, prepareReport returns false.
    QVERIFY(!r.prepareReport());  // no data set
    const Brojevi data(records);
    r.setDataSet(&data);
    QVERIFY(r.prepareReport());
    QTEST(r.preparedPageCount(), "pages");

    // Every page draws its records' memos below the top margin.
    for (int i = 0; i < r.preparedPageCount(); ++i) {
        QPicture picture;
        QPainter painter(&picture);
        r.renderPage(painter, i);
        painter.end();
        // No page may draw above y 49, which is 20 + 30 with one unit of slack.
        QVERIFY(picture.boundingRect().top() >= 20 + 30 - 1);
    }
}

void TstReport::unknownFieldIsRefused()
{
    Report r;
    r.loadFromFile(pisi(m_dir, sablon("300", "[broj] [racun]")));
    const Brojevi data(1);
    r.setDataSet(&data);
    try {
        r.prepareReport();
        QFAIL("prepared");
    } catch (const ReportError &e) {
        // The message must quote the unknown field and name the memo that uses it.
        QVERIFY2(QString::fromUtf8(e.what()).contains("\"racun\"") && QString::fromUtf8(e.what()).contains("Memo1"),
                 e.what());
    }
}

void TstReport::hiddenObjectsAreNotDrawn()
{
    Report r;
    r.loadFromFile(pisi(m_dir, sablon()));
    const Brojevi data(1);
    r.setDataSet(&data);
    // Dark pixels in the strip of the dashed line (y 310) and in the memo's box.
    const auto drawn = [&r] {
        r.prepareReport();
        QImage image(800, 400, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        r.renderPage(painter, 0);
        painter.end();
        const auto dark = [&image](const QRect &area) {
            int n = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    n += qGray(image.pixel(x, y)) < 128;
            return n;
        };
        // The line strip covers y 308 to 312 across 700 pixels, and the memo area covers its 300
        // by 40 box.
        return std::pair(dark(QRect(5, 308, 700, 5)), dark(QRect(35, 50, 300, 40)));
    };
    auto [line, memo] = drawn();
    QVERIFY(line > 300 && memo > 50);
    r.page(0).findObject("Line1")->Visible = false;
    std::tie(line, memo) = drawn();
    // Hiding the line must leave the memo drawn. Hiding the memo as well leaves both areas blank.
    QVERIFY(line == 0 && memo > 50);
    r.page(0).findObject("Memo1")->Visible = false;
    std::tie(line, memo) = drawn();
    QVERIFY(line == 0 && memo == 0);
}

void TstReport::pageList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("pages");  // empty with bad = true: refused
    QTest::addColumn<bool>("bad");
    QTest::newRow("all") << "1-3" << QList<int>{1, 2, 3} << false;
    QTest::newRow("empty is all") << "  " << QList<int>{1, 2, 3} << false;
    QTest::newRow("list and range") << "3, 1-2" << QList<int>{3, 1, 2} << false;
    // Pages past the total of 3 are dropped: 2-9 keeps 2 and 3, and 7 disappears. The order of the
    // text is kept, as 3, 1-2 shows.
    QTest::newRow("past the end") << "2-9,7" << QList<int>{2, 3} << false;
    QTest::newRow("reversed") << "3-1" << QList<int>{} << true;
    QTest::newRow("zero") << "0-2" << QList<int>{} << true;
    QTest::newRow("words") << "sve" << QList<int>{} << true;
    // When nothing is left after dropping pages past the end, the text is refused rather than
    // giving an empty list.
    QTest::newRow("only pages past the end") << "5-9" << QList<int>{} << true;
    QTest::newRow("a page past the end") << "4" << QList<int>{} << true;
}

void TstReport::pageList()
{
    QFETCH(QString, text);
    QFETCH(bool, bad);
    if (bad) {
        QVERIFY_THROWS_EXCEPTION(ReportError, Report::pageList(text, 3));
        return;
    }
    QTEST(Report::pageList(text, 3), "pages");
}

void TstReport::previewDrawsOnlyThePagesInView()
{
    Report r;
    r.loadFromFile(pisi(m_dir, sablon("2960")));
    const Brojevi data(5000);
    r.setDataSet(&data);
    TfrPreview preview;
    preview.resize(600, 500);
    r.showReport(&preview);
    // Each band is taller than the page, so there is one record per page, and 5000 records give
    // 5000 pages.
    QCOMPARE(r.preparedPageCount(), 5000);
    preview.grab();
    const qint64 first = preview.paintedPages();
    // Only pages in view are painted: at 600 by 500 that is one or two, not all 5000.
    QVERIFY2(first >= 1 && first <= 2, qPrintable(QString::number(first)));
    QCOMPARE(preview.topPage(), 0);

    preview.verticalScrollBar()->setValue(preview.verticalScrollBar()->maximum());
    QCOMPARE(preview.topPage(), 4999);
    preview.grab();
    // Jumping to the last page paints at most two more, so the pages in between were skipped.
    QVERIFY(preview.paintedPages() - first <= 2);

    // Zooming keeps the same place in view.
    preview.verticalScrollBar()->setValue(0);
    preview.setZoom(50);
    // With the scroll bar back at 0, zooming to 50 keeps page 0 on top.
    QCOMPARE(preview.topPage(), 0);
}

QTEST_MAIN(TstReport)
#include "tst_Report.moc"

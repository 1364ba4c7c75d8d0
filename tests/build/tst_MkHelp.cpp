// The build step that renders the manual to help.pdf: a heading, or a line that introduces
// a table, stays on the page of what it introduces; a paragraph, a list item and a table
// row stay whole on one page and each of their lines is in the PDF once; a table or a list
// broken across pages leaves two rows or items on either side, and the table repeats its
// caption row there; each heading has a bookmark to its page. The PDF is read back by
// poppler's tools.
#include "PdfText.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct Rendered
{
    PdfText text;
    QByteArray pdf;
};

// Renders `markdown` with the build's tool; the PDF and its text, or an error.
Rendered render(const QByteArray &markdown)
{
    QTemporaryDir dir;
    const QString md = dir.filePath(QStringLiteral("help.md")), pdf = dir.filePath(QStringLiteral("help.pdf"));
    QFile f(md);
    if (!f.open(QIODevice::WriteOnly) || f.write(markdown) != markdown.size())
        return {PdfText{{}, {}, QStringLiteral("cannot write the manual")}, {}};
    f.close();
    QProcess p;
    p.start(QStringLiteral(TORVELA_MKHELP), {md, pdf});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {PdfText{{}, {}, QStringLiteral("mkhelp failed: ") + QString::fromUtf8(p.readAllStandardError())}, {}};
    QFile out(pdf);
    if (!out.open(QIODevice::ReadOnly))
        return {PdfText{{}, {}, QStringLiteral("no help.pdf")}, {}};
    Rendered r;
    r.pdf = out.readAll();
    r.text = readPdf(r.pdf);
    return r;
}

// Sections 1 to kSections, section k being k one-line paragraphs "Redkxi." and then `tail`
// with k in place of %1, so that the tails land at every height of a page.
constexpr int kSections = 90;
QByteArray sections(const QString &tail)
{
    QByteArray md;
    for (int k = 1; k <= kSections; ++k) {
        for (int i = 1; i <= k; ++i)
            md += QStringLiteral("Red%1x%2.\n\n").arg(k).arg(i).toUtf8();
        md += tail.arg(k).toUtf8() + "\n";
    }
    return md;
}

// Words "%1wi" for i from 1 to `count`, enough for several lines of a paragraph or a cell.
QString words(int count)
{
    QStringList w;
    for (int i = 1; i <= count; ++i)
        w.append(QStringLiteral("%1w") + QString::number(i));
    return w.join(u' ');
}

int pageOf(const PdfText &text, const QString &word)
{
    const QList<PdfWord> found = text.find(word);
    return found.size() == 1 ? found.first().page : -1;
}

// The words that lie outside the text of their page (A4, margins 25 mm above, 20 mm below):
// drawn there, they are cut off from sight but still in the file.
QStringList outsideText(const PdfText &text)
{
    constexpr qreal kMm = 72 / 25.4, kTop = 25 * kMm, kBottom = 842 - 20 * kMm, kSlack = 1;
    QStringList out;
    for (const PdfWord &w : text.words)
        if (w.box.top() < kTop - kSlack || w.box.bottom() > kBottom + kSlack)
            out.append(QStringLiteral("%1 on page %2").arg(w.text).arg(w.page));
    return out;
}

struct OutlineItem
{
    int depth = 0;
    QString title;
    int page = 0;
};

// The bookmarks as poppler reads them, in their order.
QList<OutlineItem> outline(const QByteArray &pdf)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("help.pdf")));
    if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size())
        return {};
    f.close();
    QProcess p;
    p.start(
        QStringLiteral("pdftohtml"),
        {QStringLiteral("-xml"), QStringLiteral("-i"), QStringLiteral("-stdout"), QStringLiteral("-q"), f.fileName()});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    QList<OutlineItem> items;
    int depth = 0;
    for (QXmlStreamReader xml(p.readAllStandardOutput()); !xml.atEnd();) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("outline"))
            ++depth;
        else if (xml.isEndElement() && xml.name() == QLatin1String("outline"))
            --depth;
        else if (xml.isStartElement() && xml.name() == QLatin1String("item")) {
            const int page = xml.attributes().value(QLatin1String("page")).toInt();
            items.append(OutlineItem{depth, xml.readElementText(), page});
        }
    }
    return items;
}

}  // namespace

class TestMkhelp : public QObject
{
    Q_OBJECT
private slots:
    // A heading before a paragraph, and a heading and a lead-in line before a table, at
    // every height of a page.
    void leadInStaysWithWhatFollows_data()
    {
        QTest::addColumn<QString>("tail");
        QTest::addColumn<QStringList>("together");  // words that must share a page, %1 the section
        QTest::newRow("heading, paragraph")
            << QStringLiteral("## Poglavlje%1\n\nSadržaj%1 poglavlja.\n") << QStringList{"Poglavlje%1", "Sadržaj%1"};
        QTest::newRow("heading, lead-in, table")
            << QStringLiteral("## Poglavlje%1\n\nKolone%1:\n\n| kolona%1 | sadržaj |\n|---|---|\n| A | naziv |\n")
            << QStringList{"Poglavlje%1", "Kolone%1:", "kolona%1"};
    }
    void leadInStaysWithWhatFollows()
    {
        QFETCH(QString, tail);
        QFETCH(QStringList, together);
        const PdfText text = render(sections(tail)).text;
        QVERIFY2(text.error.isEmpty(), qPrintable(text.error));
        for (int k = 1; k <= kSections; ++k) {
            QSet<int> pages;
            QStringList named;
            for (const QString &word : together) {
                named.append(word.arg(k));
                pages.insert(pageOf(text, named.last()));
            }
            QVERIFY2(pages.size() == 1 && !pages.contains(-1), qPrintable(named.join(", ") + " apart"));
            for (int i = 1; i <= k; ++i)
                QVERIFY2(pageOf(text, QStringLiteral("Red%1x%2.").arg(k).arg(i)) > 0,
                         qPrintable(QStringLiteral("Red%1x%2. lost").arg(k).arg(i)));
        }
    }

    // A piece of several lines at every height of a page: all its words on one page, each
    // once, none outside the text (where a line cut off at a page's edge would be).
    void pieceStaysWhole_data()
    {
        QTest::addColumn<QString>("tail");
        QTest::addColumn<int>("wordCount");
        QTest::newRow("paragraph") << words(60) + QStringLiteral("\n") << 60;
        QTest::newRow("list item") << QStringLiteral("- ") + words(40) + QStringLiteral("\n- Kratka stavka.\n") << 40;
        QTest::newRow("table row") << QStringLiteral(
                                          "| Kolona | Sadržaj |\n|---|---|\n| Prvi | red |\n| Drugi | red |\n"
                                          "| %1w1 | ")
                + words(30).mid(5) + QStringLiteral(" |\n| Poslednji | red |\n")
                                   << 30;
    }
    void pieceStaysWhole()
    {
        QFETCH(QString, tail);
        QFETCH(int, wordCount);
        const PdfText text = render(sections(tail)).text;
        QVERIFY2(text.error.isEmpty(), qPrintable(text.error));
        QVERIFY2(outsideText(text).isEmpty(), qPrintable(outsideText(text).join(u',')));
        for (int k = 1; k <= kSections; ++k) {
            const QString prefix = QString::number(k) + u'w';
            const int page = pageOf(text, prefix + u'1');
            QVERIFY2(page > 0, qPrintable(prefix + "1 not once"));
            for (int i = 2; i <= wordCount; ++i) {
                const QString word = prefix + QString::number(i);
                const int p = pageOf(text, word);
                QVERIFY2(p > 0, qPrintable(word + " not once"));
                QVERIFY2(p == page, qPrintable(word + " apart from " + prefix + "1"));
            }
        }
    }

    // A table of six rows and a list of six items at every height of a page: broken or
    // not, each page with rows or items of it shows at least two of them, a table's under
    // its caption row.
    void brokenRunLeavesNoLoneItem_data()
    {
        QTest::addColumn<QString>("tail");
        QTest::addColumn<QString>("caption");  // on every page with a row of the run, %1 the section
        QString table = QStringLiteral("| Kolona%1 | Sadržaj |\n|---|---|\n"), list;
        for (int r = 1; r <= 6; ++r) {
            table +=
                QStringLiteral("| Stavka%1x") + QString::number(r) + QStringLiteral(" | tekst ćelije ovog reda |\n");
            list += QStringLiteral("- Stavka%1x") + QString::number(r) + QStringLiteral(" spiska\n");
        }
        QTest::newRow("table") << table << QStringLiteral("Kolona%1");
        QTest::newRow("list") << list << QString();
    }
    void brokenRunLeavesNoLoneItem()
    {
        QFETCH(QString, tail);
        QFETCH(QString, caption);
        const PdfText text = render(sections(tail)).text;
        QVERIFY2(text.error.isEmpty(), qPrintable(text.error));
        for (int k = 1; k <= kSections; ++k) {
            QMap<int, int> itemsOnPage;
            for (int r = 1; r <= 6; ++r)
                ++itemsOnPage[pageOf(text, QStringLiteral("Stavka%1x%2").arg(k).arg(r))];
            QVERIFY2(!itemsOnPage.contains(-1), qPrintable(QStringLiteral("an item of run %1 not once").arg(k)));
            for (auto it = itemsOnPage.cbegin(); it != itemsOnPage.cend(); ++it) {
                QVERIFY2(it.value() >= 2, qPrintable(QStringLiteral("a lone item of run %1").arg(k)));
                if (!caption.isEmpty())
                    QCOMPARE(text.find(caption.arg(k), it.key()).size(), 1);
            }
        }
    }

    void longTableRepeatsItsCaptionRow()
    {
        QByteArray md = "| Kolona | Sadržaj |\n|---|---|\n";
        for (int i = 1; i <= 150; ++i)
            md += "| Ćelija" + QByteArray::number(i) + " | đak žuč |\n";
        const PdfText text = render(md).text;
        QVERIFY2(text.error.isEmpty(), qPrintable(text.error));
        QVERIFY(text.pages.size() >= 3);
        for (int page = 1; page <= text.pages.size(); ++page)
            QCOMPARE(text.find(QStringLiteral("Kolona"), page).size(), 1);
        for (int i = 1; i <= 150; ++i)
            QCOMPARE(text.find(QStringLiteral("Ćelija%1").arg(i)).size(), 1);
    }

    // Headings of three levels over several pages: a bookmark each, nested by level, to the
    // page that shows the heading.
    void headingsHaveBookmarks()
    {
        QByteArray md = "# Uputstvo\n\n";
        QList<OutlineItem> expected{{1, QStringLiteral("Uputstvo"), 0}};
        for (int chapter = 1; chapter <= 4; ++chapter) {
            md += "## Poglavlje" + QByteArray::number(chapter) + "\n\n";
            expected.append({2, QStringLiteral("Poglavlje%1").arg(chapter), 0});
            for (int section = 1; section <= 3; ++section) {
                const QByteArray name = "Odeljak" + QByteArray::number(chapter) + "x" + QByteArray::number(section);
                md += "### " + name + "\n\n";
                expected.append({3, QString::fromLatin1(name), 0});
                for (int i = 1; i <= 12; ++i)
                    md += "Tekst odeljka " + name + " red " + QByteArray::number(i) + ".\n\n";
            }
        }
        const Rendered r = render(md);
        QVERIFY2(r.text.error.isEmpty(), qPrintable(r.text.error));
        QVERIFY(r.text.pages.size() >= 3);
        const QList<OutlineItem> items = outline(r.pdf);
        QCOMPARE(items.size(), expected.size());
        for (qsizetype i = 0; i < items.size(); ++i) {
            QCOMPARE(items[i].title, expected[i].title);
            QCOMPARE(items[i].depth, expected[i].depth);
            QCOMPARE(items[i].page, r.text.find(expected[i].title).first().page);
        }
    }

    // The manual itself: nothing outside the text of a page, and each of its headings has
    // a bookmark to the page that shows it.
    void manual()
    {
        QFile f(QStringLiteral(TORVELA_SOURCE_DIR "/resources/help.md"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray md = f.readAll();
        const Rendered r = render(md);
        QVERIFY2(r.text.error.isEmpty(), qPrintable(r.text.error));
        QVERIFY2(outsideText(r.text).isEmpty(), qPrintable(outsideText(r.text).join(u',')));

        QStringList headings;
        for (const QByteArray &line : md.split('\n'))
            if (line.startsWith('#'))
                headings.append(QString::fromUtf8(line).section(u' ', 1).trimmed());
        const QList<OutlineItem> items = outline(r.pdf);
        QCOMPARE(items.size(), headings.size());
        for (qsizetype i = 0; i < items.size(); ++i) {
            QCOMPARE(items[i].title, headings[i]);
            const QString firstWord = headings[i].section(u' ', 0, 0);
            QVERIFY2(!r.text.find(firstWord, items[i].page).isEmpty(),
                     qPrintable(headings[i] + " not on its bookmark's page"));
        }
    }
};

QTEST_GUILESS_MAIN(TestMkhelp)
#include "tst_MkHelp.moc"

// The build step that renders the manual to help.pdf: a heading, or a line that introduces
// a table, stays on the page of what it introduces, a table that runs onto the next
// page repeats its caption row there, and nothing of the text is lost on the way.
#include "PdfText.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Renders `markdown` with the build's tool; the PDF's text, or an error.
PdfText render(const QByteArray &markdown)
{
    QTemporaryDir dir;
    const QString md = dir.filePath(QStringLiteral("help.md")), pdf = dir.filePath(QStringLiteral("help.pdf"));
    QFile f(md);
    if (!f.open(QIODevice::WriteOnly) || f.write(markdown) != markdown.size())
        return PdfText{{}, {}, QStringLiteral("cannot write the manual")};
    f.close();
    QProcess p;
    p.start(QStringLiteral(TORVELA_MKHELP), {md, pdf});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return PdfText{{}, {}, QStringLiteral("mkhelp failed: ") + QString::fromUtf8(p.readAllStandardError())};
    QFile out(pdf);
    if (!out.open(QIODevice::ReadOnly))
        return PdfText{{}, {}, QStringLiteral("no help.pdf")};
    return readPdf(out.readAll());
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

int pageOf(const PdfText &text, const QString &word)
{
    const QList<PdfWord> found = text.find(word);
    return found.size() == 1 ? found.first().page : -1;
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
        const PdfText text = render(sections(tail));
        QVERIFY2(text.error.isEmpty(), qPrintable(text.error));
        for (int k = 1; k <= kSections; ++k) {
            QSet<int> pages;
            QStringList words;
            for (const QString &word : together) {
                words.append(word.arg(k));
                pages.insert(pageOf(text, words.last()));
            }
            QVERIFY2(pages.size() == 1 && !pages.contains(-1), qPrintable(words.join(", ") + " apart"));
            for (int i = 1; i <= k; ++i)
                QVERIFY2(pageOf(text, QStringLiteral("Red%1x%2.").arg(k).arg(i)) > 0,
                         qPrintable(QStringLiteral("Red%1x%2. lost").arg(k).arg(i)));
        }
    }

    void longTableRepeatsItsCaptionRow()
    {
        QByteArray md = "| Kolona | Sadržaj |\n|---|---|\n";
        for (int i = 1; i <= 150; ++i)
            md += "| Ćelija" + QByteArray::number(i) + " | đak žuč |\n";
        const PdfText text = render(md);
        QVERIFY2(text.error.isEmpty(), qPrintable(text.error));
        QVERIFY(text.pages.size() >= 3);
        for (int page = 1; page <= text.pages.size(); ++page)
            QCOMPARE(text.find(QStringLiteral("Kolona"), page).size(), 1);
        for (int i = 1; i <= 150; ++i)
            QCOMPARE(text.find(QStringLiteral("Ćelija%1").arg(i)).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestMkhelp)
#include "tst_MkHelp.moc"

// Renders the manual (Markdown) to help.pdf at build time.
#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

// A table that runs onto the next page repeats its caption row there.
void repeatTableCaptions(QTextDocument &doc)
{
    for (QTextFrame *frame : doc.rootFrame()->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(frame)) {
            QTextTableFormat format = table->format();
            format.setHeaderRowCount(1);
            table->setFormat(format);
        }
    }
}

// A heading, or a line ending in ":" that introduces what follows.
bool leadsIn(const QTextBlock &block)
{
    return block.blockFormat().headingLevel() > 0 || block.text().trimmed().endsWith(QLatin1Char(':'));
}

// The manual laid out on pages of the given size of the PDF, with a page break before each
// block numbered in `breaks`.
std::unique_ptr<QTextDocument> layOut(const QString &markdown, const QSet<int> &breaks, QPdfWriter &pdf,
                                      const QSizeF &page)
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    doc->setMarkdown(markdown);
    repeatTableCaptions(*doc);
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        if (breaks.contains(b.blockNumber())) {
            QTextBlockFormat format;
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(b).mergeBlockFormat(format);
        }
    }
    doc->documentLayout()->setPaintDevice(&pdf);
    doc->setPageSize(page);
    return doc;
}

// Where the next page break goes: before the first heading or lead-in line that ends a page
// while what it introduces starts the next one, or before the heading and lead-in lines
// right above it, which go along. -1 when there is none.
int strandedLeadIn(const QTextDocument &doc, const QSet<int> &breaks)
{
    QAbstractTextDocumentLayout *layout = doc.documentLayout();
    const qreal height = doc.pageSize().height();
    // A line that does not fit moves to the next page without its block: the first line's
    // place is what counts.
    const auto page = [&](const QTextBlock &b) {
        qreal top = layout->blockBoundingRect(b).top();
        if (b.layout()->lineCount() > 0)
            top += b.layout()->lineAt(0).y();
        return int(std::floor(top / height));
    };
    const auto free = [&](const QTextBlock &b) { return leadsIn(b) && !breaks.contains(b.blockNumber()); };
    for (QTextBlock b = doc.begin(); b.isValid() && b.next().isValid(); b = b.next()) {
        if (!free(b) || page(b) == page(b.next()))
            continue;
        while (b.previous().isValid() && free(b.previous()))
            b = b.previous();
        return b.blockNumber();
    }
    return -1;
}

}  // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: mkhelp manual.md help.pdf\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "mkhelp: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString markdown = QString::fromUtf8(in.readAll());

    QPdfWriter pdf(QString::fromLocal8Bit(argv[2]));
    pdf.setTitle(QStringLiteral("TORVELA APP - uputstvo"));
    pdf.setCreator(QStringLiteral("TORVELA APP"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(25, 25, 25, 20), QPageLayout::Millimeter);

    // The pages are laid out on the PDF itself; the page number goes below the text. A page
    // break goes before each heading or lead-in line that would end a page, one at a time, as
    // each break moves what follows it.
    const qreal mm = pdf.logicalDpiY() / 25.4;
    const qreal numberHeight = 10 * mm;
    const QSizeF page(pdf.width(), pdf.height() - numberHeight);
    QSet<int> breaks;
    std::unique_ptr<QTextDocument> doc = layOut(markdown, breaks, pdf, page);
    for (int b; (b = strandedLeadIn(*doc, breaks)) >= 0;) {
        breaks.insert(b);
        doc = layOut(markdown, breaks, pdf, page);
    }

    QPainter painter(&pdf);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    const int pages = doc->pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            pdf.newPage();
        painter.save();
        painter.translate(0, -i * page.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(QPointF(0, i * page.height()), page);
        painter.setClipRect(context.clip);
        doc->documentLayout()->draw(&painter, context);
        painter.restore();
        const QRectF number(0, page.height(), page.width(), numberHeight);
        painter.drawText(number, Qt::AlignRight | Qt::AlignBottom, QString::number(i + 1));
    }
    return painter.end() ? 0 : 1;
}

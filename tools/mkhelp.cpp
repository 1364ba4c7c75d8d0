// Renders the manual (Markdown) to help.pdf at build time, with a bookmark for each heading.
#include "HelpPages.h"
#include "PdfOutline.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <cstdio>

namespace {

// Draws the band of the laid-out manual at `y` of the page. The clip stays a hair inside
// the band: a block that only touches it is not drawn, so none of its text reaches the
// page unseen.
void drawBand(QPainter &painter, QTextDocument &doc, const Band &band, qreal y, qreal width)
{
    constexpr qreal kHair = 1;
    if (band.height() <= 2 * kHair)
        return;
    painter.save();
    painter.translate(0, y - band.top);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, band.top + kHair, width, band.height() - 2 * kHair);
    painter.setClipRect(context.clip);
    doc.documentLayout()->draw(&painter, context);
    painter.restore();
}

int fail(const char *what, const QString &detail)
{
    std::fprintf(stderr, "mkhelp: %s%s\n", what, qPrintable(detail));
    return 1;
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
    if (!in.open(QIODevice::ReadOnly))
        return fail("cannot read ", in.fileName());

    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&bytes);
    pdf.setTitle(QStringLiteral("TORVELA APP - uputstvo"));
    pdf.setCreator(QStringLiteral("TORVELA APP"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(25, 25, 25, 20), QPageLayout::Millimeter);

    // The manual is laid out on the PDF itself as one strip as wide as a page's text; the
    // page number goes below the text.
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    doc.setMarkdown(QString::fromUtf8(in.readAll()));
    doc.documentLayout()->setPaintDevice(&pdf);
    doc.setTextWidth(pdf.width());
    const qreal mm = pdf.logicalDpiY() / 25.4;
    const qreal numberHeight = 10 * mm;
    const qreal textHeight = pdf.height() - numberHeight;
    const HelpPages pages = paginate(doc, textHeight);
    if (!pages.error.isEmpty())
        return fail("", pages.error);

    QPainter painter(&pdf);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    for (qsizetype i = 0; i < pages.pages.size(); ++i) {
        if (i > 0)
            pdf.newPage();
        const HelpPage &page = pages.pages[i];
        drawBand(painter, doc, page.caption, 0, pdf.width());
        drawBand(painter, doc, page.body, page.caption.height(), pdf.width());
        const QRectF number(0, textHeight, pdf.width(), numberHeight);
        painter.drawText(number, Qt::AlignRight | Qt::AlignBottom, QString::number(i + 1));
    }
    if (!painter.end())
        return fail("cannot write the PDF", {});

    // A heading's bookmark shows the page from the heading's top.
    const QPageLayout layout = pdf.pageLayout();
    const qreal pointsPerUnit = 72.0 / pdf.resolution();
    const qreal textTop = layout.fullRect(QPageLayout::Point).height() - layout.margins(QPageLayout::Point).top();
    QList<Bookmark> bookmarks;
    for (const HelpHeading &h : pages.headings)
        bookmarks.append(Bookmark{h.level, h.title, h.page, textTop - h.y * pointsPerUnit});
    QByteArray file = bytes.data();
    if (const QString error = addBookmarks(file, bookmarks); !error.isEmpty())
        return fail("bookmarks: ", error);

    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size() || !out.commit())
        return fail("cannot write ", out.fileName());
    return 0;
}

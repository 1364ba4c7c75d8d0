/*
 * Reads a PDF back as words with their boxes by running pdftotext on a temporary copy and parsing
 * the HTML that its -bbox option produces. find then filters the parsed words. A failed run sets
 * error and does not throw, so callers check error before trusting pages and words.
 */
#include "PdfText.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTextDocumentFragment>

QList<PdfWord> PdfText::find(const QString &text, int page) const
{
    QList<PdfWord> out;
    // A page of 0 matches words on every page, because page numbers start at 1.
    for (const PdfWord &w : words)
        if (w.text == text && (page == 0 || w.page == page))
            out.append(w);
    return out;
}

PdfText readPdf(const QByteArray &pdf)
{
    PdfText out;
    QTemporaryFile file;
    if (!file.open() || file.write(pdf) != pdf.size() || !file.flush()) {
        out.error = QStringLiteral("cannot write the PDF");
        return out;
    }
    QProcess proc;
    proc.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file.fileName(), QStringLiteral("-")});
    if (!proc.waitForFinished(30000) || proc.exitCode() != 0) {
        out.error =
            QStringLiteral("pdftotext failed: ") + proc.errorString() + QString::fromUtf8(proc.readAllStandardError());
        return out;
    }
    const QString html = QString::fromUtf8(proc.readAllStandardOutput());
    // One pattern matches both tags: a page match fills groups 1 and 2, and a word match fills
    // groups 3 to 7.
    static const QRegularExpression tag(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                       "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.hasCaptured(1) && !m.captured(1).isEmpty()) {
            out.pages.append(QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()));
            continue;
        }
        PdfWord w;
        // Words come after their page tag, so after the first page tag pages has size 1 and the
        // word gets page 1.
        w.page = int(out.pages.size());
        // pdftotext writes the word HTML-escaped, and this turns entities such as &amp; back into
        // text.
        w.text = QTextDocumentFragment::fromHtml(m.captured(7)).toPlainText();
        w.box = QRectF(QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()),
                       QPointF(m.captured(5).toDouble(), m.captured(6).toDouble()));
        out.words.append(w);
    }
    return out;
}

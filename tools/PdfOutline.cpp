/*
 * Adds an outline to a PDF as an appended update. It reads the last trailer for /Size, /Root,
 * /Info and the previous xref offset, then finds the page references through the catalog's /Pages
 * and /Kids. It builds a tree from the bookmark levels and writes new objects numbered from /Size,
 * the catalog again, one xref section and a trailer that points back with /Prev.
 */
#include "PdfOutline.h"

#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace {

// One bookmark and where it hangs; -1 is the outline's root.
struct Node
{
    int parent = -1;
    QList<int> children;
    bool open = false;
};

// A text string: UTF-16 with its byte-order mark, in hex.
QByteArray pdfText(const QString &text)
{
    // Each UTF-16 code unit becomes four uppercase hex digits, so "Ab" is written <FEFF00410062>.
    QByteArray out = "<FEFF";
    for (const QChar c : text)
        out += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return out + '>';
}

QByteArray ref(qsizetype object) { return QByteArray::number(object) + " 0 R"; }

// The text of object `number` between "obj" and "endobj"; empty when there is none.
QByteArray objectText(const QByteArray &pdf, qsizetype number)
{
    // The number must start the text or a line, so looking for 12 does not match "112 0 obj".
    const QRegularExpression start(QStringLiteral("(?:^|[\\r\\n])%1 0 obj").arg(number));
    const QString text = QString::fromLatin1(pdf);
    const QRegularExpressionMatch m = start.match(text);
    if (!m.hasMatch())
        return {};
    const qsizetype end = pdf.indexOf("endobj", m.capturedEnd());
    return end < 0 ? QByteArray() : pdf.mid(m.capturedEnd(), end - m.capturedEnd()).trimmed();
}

qsizetype captured(const QRegularExpression &re, const QByteArray &text)
{
    const QRegularExpressionMatch m = re.match(QString::fromLatin1(text));
    // -1 when nothing matches, which callers take as missing.
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

}  // namespace

QString addBookmarks(QByteArray &pdf, const QList<Bookmark> &bookmarks)
{
    if (bookmarks.isEmpty())
        return {};
    // The last trailer and startxref are the newest ones, and this update must extend them.
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    const qsizetype trailer = pdf.lastIndexOf("trailer");
    if (startxref < 0 || trailer < 0 || trailer > startxref)
        return QStringLiteral("no trailer");
    const QByteArray trailerText = pdf.mid(trailer, startxref - trailer);
    // /Size is the first unused object number, and the new objects are numbered from it.
    const qsizetype size = captured(QRegularExpression(QStringLiteral("/Size\\s+(\\d+)")), trailerText);
    const qsizetype root = captured(QRegularExpression(QStringLiteral("/Root\\s+(\\d+)\\s+0\\s+R")), trailerText);
    const qsizetype info = captured(QRegularExpression(QStringLiteral("/Info\\s+(\\d+)\\s+0\\s+R")), trailerText);
    const qsizetype previous = captured(QRegularExpression(QStringLiteral("^startxref\\s+(\\d+)")), pdf.mid(startxref));
    if (size < 0 || root < 0 || previous < 0)
        return QStringLiteral("a trailer without /Size, /Root or startxref");

    const QByteArray catalog = objectText(pdf, root);
    // A catalog that already has /Outlines is refused, since the rewritten catalog would then hold
    // two.
    if (!catalog.startsWith("<<") || !catalog.endsWith(">>") || catalog.contains("/Outlines"))
        return QStringLiteral("an unexpected catalog");
    const qsizetype pagesObject = captured(QRegularExpression(QStringLiteral("/Pages\\s+(\\d+)\\s+0\\s+R")), catalog);
    const QRegularExpressionMatch kids = QRegularExpression(QStringLiteral("/Kids\\s*\\[([^\\]]*)\\]"))
                                             .match(QString::fromLatin1(objectText(pdf, pagesObject)));
    if (pagesObject < 0 || !kids.hasMatch())
        return QStringLiteral("no page tree");
    QList<QByteArray> pages;
    // Only the direct /Kids of the page tree count, so bookmark page i is the i-th reference
    // listed.
    for (auto it = QRegularExpression(QStringLiteral("(\\d+)\\s+0\\s+R")).globalMatch(kids.captured(1)); it.hasNext();)
        pages.append(it.next().captured(1).toLatin1() + " 0 R");

    // The tree: each bookmark below the last one of a smaller level.
    const int n = int(bookmarks.size());
    // The smallest level present is the one that opens: with levels 1, 2 and 3, only level-1
    // bookmarks are open.
    int topLevel = bookmarks.first().level;
    for (const Bookmark &b : bookmarks)
        topLevel = std::min(topLevel, b.level);
    std::vector<Node> nodes(size_t(n), Node{});
    QList<int> topNodes;
    for (int i = 0; i < n; ++i) {
        if (bookmarks[i].page < 0 || bookmarks[i].page >= pages.size())
            return QStringLiteral("a bookmark to a page the file does not have");
        // Climbs from the previous bookmark through its parents to the first with a smaller level.
        // For levels 1, 2, 2, 3, the third bookmark climbs past the second to the first, and the
        // fourth hangs below the third.
        int p = i - 1;
        while (p >= 0 && bookmarks[p].level >= bookmarks[i].level)
            p = nodes[p].parent;
        nodes[i].parent = p;
        nodes[i].open = bookmarks[i].level == topLevel;
        (p >= 0 ? nodes[p].children : topNodes).append(i);
    }
    // What an open bookmark shows below itself.
    std::vector<int> shown(size_t(n), 0);
    // Children always follow their parent, so walking backwards finishes each child first. An open
    // node with two children, the second open with one child, shows 1 + (1 + 1) = 3.
    for (int i = n - 1; i >= 0; --i)
        if (nodes[i].open)
            for (int c : nodes[i].children)
                shown[i] += 1 + shown[c];
    int shownAtTop = 0;
    for (int t : topNodes)
        shownAtTop += 1 + shown[t];

    // The outline's root is object `size`, bookmark i object size + 1 + i, and the catalog
    // is written again with the outline in it.
    const auto object = [&](int i) { return i < 0 ? size : size + 1 + i; };
    const auto siblingLinks = [&](const QList<int> &siblings, int i) {
        QByteArray out;
        const qsizetype at = siblings.indexOf(i);
        if (at > 0)
            out += "/Prev " + ref(object(siblings[at - 1])) + '\n';
        if (at + 1 < siblings.size())
            out += "/Next " + ref(object(siblings[at + 1])) + '\n';
        return out;
    };
    // Keeps the first new object on a line of its own.
    QByteArray update = pdf.endsWith('\n') ? QByteArray() : QByteArray("\n");
    QList<qsizetype> offsets;
    const auto write = [&](qsizetype number, const QByteArray &dictionary) {
        // The object's byte offset in the finished file, which its xref entry needs.
        offsets.append(pdf.size() + update.size());
        update += QByteArray::number(number) + " 0 obj\n<<\n" + dictionary + ">>\nendobj\n";
    };
    write(size,
          "/Type /Outlines\n/First " + ref(object(topNodes.first())) + "\n/Last " + ref(object(topNodes.last()))
              + "\n/Count " + QByteArray::number(shownAtTop) + '\n');
    for (int i = 0; i < n; ++i) {
        const Node &node = nodes[i];
        QByteArray d = "/Title " + pdfText(bookmarks[i].title) + "\n/Parent " + ref(object(node.parent)) + '\n';
        d += siblingLinks(node.parent >= 0 ? nodes[node.parent].children : topNodes, i);
        if (!node.children.isEmpty())
            d += "/First " + ref(object(node.children.first())) + "\n/Last " + ref(object(node.children.last()))
                + "\n/Count " + QByteArray::number(node.open ? shown[i] : -node.children.size()) + '\n';
        // /XYZ with a null left and zoom keeps those as they are and puts `top` at the window's
        // top.
        d += "/Dest [" + pages[bookmarks[i].page] + " /XYZ null " + QByteArray::number(bookmarks[i].top, 'f', 2)
            + " null]\n";
        write(object(i), d);
    }
    const qsizetype catalogOffset = pdf.size() + update.size();
    // chopped(2) drops the closing ">>" so keys can be added; the catalog keeps its number, and
    // this newer copy is the one readers use.
    update += QByteArray::number(root) + " 0 obj\n" + catalog.chopped(2) + "/Outlines " + ref(size)
        + "\n/PageMode /UseOutlines\n>>\nendobj\n";

    const auto entry = [](qsizetype offset) {
        // Every xref entry is 20 bytes: a ten-digit offset, generation 00000, "n", a space and a
        // newline.
        return QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    };
    const qsizetype xref = pdf.size() + update.size();
    // Two subsections, one entry for the catalog and then a run from `size` for the root and the n
    // bookmarks.
    update += "xref\n" + QByteArray::number(root) + " 1\n" + entry(catalogOffset);
    update += QByteArray::number(size) + ' ' + QByteArray::number(offsets.size()) + '\n';
    for (qsizetype offset : offsets)
        update += entry(offset);
    update += "trailer\n<<\n/Size " + QByteArray::number(size + offsets.size()) + "\n/Root " + ref(root) + '\n';
    if (info >= 0)
        update += "/Info " + ref(info) + '\n';
    update += "/Prev " + QByteArray::number(previous) + "\n>>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    pdf += update;
    return {};
}

#include "HelpPages.h"

#include <QAbstractTextDocumentLayout>
#include <QHash>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <algorithm>
#include <limits>

namespace {

// A part of the strip that no page break may cut.
struct Piece
{
    qreal top = 0;  // where its text starts and ends
    qreal bottom = 0;
    bool keepWithNext = false;
    const QTextTable *table = nullptr;
    int row = -1;  // the table's row; 0 is its caption row
    QTextBlock heading;  // valid for a heading
};

// A heading, or a line ending in ":" that introduces what follows.
bool leadsIn(const QTextBlock &block)
{
    return block.blockFormat().headingLevel() > 0 || block.text().trimmed().endsWith(QLatin1Char(':'));
}

// Whether a page may end after item `item` (from 1) of a run of `count` table rows or list
// items: after the last, or with at least two on either side of the break.
bool breakAfter(int item, int count) { return item == count || (item >= 2 && count - item >= 2); }

void addRows(const QTextTable &table, const QAbstractTextDocumentLayout &layout, QList<Piece> &pieces)
{
    for (int r = 0; r < table.rows(); ++r) {
        Piece piece;
        piece.top = std::numeric_limits<qreal>::max();
        piece.bottom = std::numeric_limits<qreal>::lowest();
        for (int c = 0; c < table.columns(); ++c) {
            const QTextTableCell cell = table.cellAt(r, c);
            if (cell.row() != r || cell.column() != c)
                continue;  // a cell spanning from elsewhere
            for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it) {
                const QRectF rect = it.currentFrame() ? layout.frameBoundingRect(it.currentFrame())
                                                      : layout.blockBoundingRect(it.currentBlock());
                piece.top = std::min(piece.top, rect.top());
                piece.bottom = std::max(piece.bottom, rect.bottom());
            }
        }
        piece.table = &table;
        piece.row = r;
        // The caption row goes with the first body row.
        piece.keepWithNext = r == 0 ? table.rows() > 1 : !breakAfter(r, table.rows() - 1);
        pieces.append(piece);
    }
}

QList<Piece> piecesOf(const QTextDocument &doc)
{
    const QAbstractTextDocumentLayout &layout = *doc.documentLayout();
    QList<Piece> pieces;
    for (QTextFrame::iterator it = doc.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (const auto *table = qobject_cast<const QTextTable *>(it.currentFrame())) {
            addRows(*table, layout, pieces);
        } else if (QTextFrame *frame = it.currentFrame()) {
            const QRectF rect = layout.frameBoundingRect(frame);
            Piece piece;
            piece.top = rect.top();
            piece.bottom = rect.bottom();
            pieces.append(piece);
        } else {
            const QTextBlock block = it.currentBlock();
            // The empty blocks beside a table lie within its borders and draw nothing.
            if (block.text().trimmed().isEmpty())
                continue;
            const QRectF rect = layout.blockBoundingRect(block);
            Piece piece;
            piece.top = rect.top();
            piece.bottom = rect.bottom();
            const QTextList *list = block.textList();
            piece.keepWithNext = leadsIn(block) || (list && !breakAfter(list->itemNumber(block) + 1, list->count()));
            if (block.blockFormat().headingLevel() > 0)
                piece.heading = block;
            pieces.append(piece);
        }
    }
    return pieces;
}

// Where a page break between two pieces goes. A block's rectangle holds just its lines and
// a table's borders lie outside its rows' text, so the break goes where neither is cut:
// above a block, below the block before a table, and between two rows' borders.
qreal breakBetween(const Piece &before, const Piece &after)
{
    if (after.table && after.table == before.table)
        return (before.bottom + after.top) / 2;
    if (after.table)
        return before.bottom;
    return after.top;
}

}  // namespace

HelpPages paginate(const QTextDocument &doc, qreal pageHeight)
{
    HelpPages out;
    const QList<Piece> pieces = piecesOf(doc);
    const qsizetype n = pieces.size();
    if (n == 0) {
        out.pages.append(HelpPage{{}, Band{0, doc.documentLayout()->documentSize().height()}});
        return out;
    }

    // cut[i] is where a page starting with piece i starts; cut[n] is the strip's end.
    QList<qreal> cut(n + 1);
    cut[0] = std::min<qreal>(0, pieces[0].top);
    for (qsizetype i = 1; i < n; ++i)
        cut[i] = breakBetween(pieces[i - 1], pieces[i]);
    cut[n] = std::max(pieces[n - 1].bottom, doc.documentLayout()->documentSize().height());
    // How far piece i reaches down: a table row to the border below it.
    const auto reach = [&](qsizetype i) { return pieces[i].table ? cut[i + 1] : pieces[i].bottom; };
    QHash<const QTextTable *, qsizetype> captionOf;
    for (qsizetype i = n - 1; i >= 0; --i)
        if (pieces[i].table && pieces[i].row == 0)
            captionOf.insert(pieces[i].table, i);

    for (qsizetype first = 0; first < n;) {
        HelpPage page;
        if (pieces[first].table && pieces[first].row > 0) {
            const qsizetype c = captionOf.value(pieces[first].table);
            page.caption = Band{cut[c], cut[c + 1]};
        }
        const qreal room = pageHeight - page.caption.height();
        if (reach(first) - cut[first] > room) {
            out.error = QStringLiteral("a paragraph or table row is taller than a page");
            return out;
        }
        qsizetype last = first;
        while (last + 1 < n && reach(last + 1) - cut[first] <= room)
            ++last;
        if (last + 1 < n) {
            // Back to the last piece that may end a page; a run glued together that is longer
            // than a page breaks where the page is full.
            qsizetype end = last;
            while (end >= first && pieces[end].keepWithNext)
                --end;
            if (end >= first)
                last = end;
        }
        page.body = Band{cut[first], cut[last + 1]};
        for (qsizetype i = first; i <= last; ++i)
            if (pieces[i].heading.isValid())
                out.headings.append(HelpHeading{pieces[i].heading.blockFormat().headingLevel(),
                                                pieces[i].heading.text(), int(out.pages.size()),
                                                page.caption.height() + pieces[i].top - page.body.top});
        out.pages.append(page);
        first = last + 1;
    }
    return out;
}

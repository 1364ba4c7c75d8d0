// Where the manual's pages break. The manual is laid out as one long strip and cut into
// pieces that stay whole: a paragraph, a list item, a heading, a table row. A page holds
// whole pieces only, so that no line is drawn on two pages and no table row is split.
#pragma once

#include <QList>
#include <QString>

class QTextDocument;

// A stretch of the laid-out strip, in its coordinates.
struct Band
{
    qreal top = 0;
    qreal bottom = 0;
    qreal height() const { return bottom - top; }
};

struct HelpPage
{
    Band caption;  // the caption row of a table continued from the page before; empty when none
    Band body;  // what follows it
};

struct HelpHeading
{
    int level = 0;
    QString title;
    int page = 0;  // from 0
    qreal y = 0;  // from the top of the page's text, in the document's units
};

struct HelpPages
{
    QList<HelpPage> pages;
    QList<HelpHeading> headings;
    QString error;  // empty when the manual went onto pages
};

// The pages of `doc`, laid out without pages at the width of a page's text, each page
// holding at most `pageHeight`. A heading or a line ending in ":" stays on the page of what
// follows it; a table keeps its caption row with its first row; a table or a list broken
// across pages leaves at least two rows or items on either side, and the table repeats its
// caption row.
HelpPages paginate(const QTextDocument &doc, qreal pageHeight);

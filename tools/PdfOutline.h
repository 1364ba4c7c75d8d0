// Bookmarks (the outline) for a PDF that QPdfWriter wrote, which has none of its own: they
// are added as an update appended to the file, which leaves the file's own bytes as they are.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

struct Bookmark
{
    int level = 0;  // a bookmark goes below the last one of a smaller level
    QString title;
    int page = 0;  // from 0
    qreal top = 0;  // in points from the page's bottom edge
};

// Appends the bookmarks to `pdf`, a whole file. The first level present opens, the deeper
// ones stay folded. An error when the file is not laid out as QPdfWriter lays it out.
QString addBookmarks(QByteArray &pdf, const QList<Bookmark> &bookmarks);

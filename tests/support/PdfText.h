// The text of a printed PDF with the place of every word, read back by poppler's
// pdftotext (poppler-utils), an independent reader.
#pragma once

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QString>

struct PdfWord
{
    int page = 0;  // from 1
    QString text;
    QRectF box;  // points from the page's top-left corner
};

struct PdfText
{
    QList<QSizeF> pages;  // page sizes in points
    QList<PdfWord> words;  // in reading order
    QString error;  // empty when pdftotext read the document

    // The words that are exactly `text`, optionally on one page only.
    QList<PdfWord> find(const QString &text, int page = 0) const;
};

PdfText readPdf(const QByteArray &pdf);

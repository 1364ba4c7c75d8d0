// Stored multi-line texts taken apart into their lines: the payer, the payee and the
// purpose of an order, an address block.
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>
#include <array>

// The line of `text` that starts at `pos`, up to CR LF, CR or LF; `pos` moves past that line
// end. Call it while pos < text.size(): a line end after the last line adds no line.
QStringView nextLine(QStringView text, qsizetype &pos);
QByteArrayView nextLine(QByteArrayView text, qsizetype &pos);

// All lines of `text`, as a string list takes its text: "" gives none and "a\r\nb\r\n\r\n"
// gives "a", "b" and "". The views point into `text`.
QList<QByteArrayView> lineViews(QByteArrayView text);

// Lines 1 to 3 of a stored text: missing lines are empty, lines after the third are left
// out. The views point into `text`, which must outlive them.
std::array<QStringView, 3> threeLineViews(QStringView text);
// The same on UTF-8 bytes.
std::array<QByteArrayView, 3> threeLineViews(QByteArrayView text);
// The same lines as texts of their own.
std::array<QString, 3> threeLines(QStringView text);

// Field forms shared by the printed layouts: widths counted in bytes, short dates.
// (Amounts: amountText in platform/NumberForms.h.)
#pragma once

#include <QByteArray>
#include <QString>

namespace printfmt {
// n spaces; none when n is 0 or less.
QByteArray spaces(qsizetype n);
// "%-<width>s": x followed by spaces up to width bytes; a longer x stays whole.
QByteArray leftJustified(const QByteArray &x, qsizetype width);
// "%<width>s": spaces before x up to width bytes; a longer x stays whole.
QByteArray rightJustified(const QByteArray &x, qsizetype width);

// "dd.mm.yy." of a stored date value (days since 30 December 1899); empty for 0.
QString shortDate(double oleDate);
}  // namespace printfmt

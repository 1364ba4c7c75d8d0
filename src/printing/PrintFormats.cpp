/*
 * Pads byte strings to fixed column widths and formats stored dates as short dates.
 */
#include "printing/PrintFormats.h"

#include "platform/Database.h"

namespace printfmt {

QByteArray spaces(qsizetype n) { return n > 0 ? QByteArray(n, ' ') : QByteArray(); }

// Widths count bytes, so a two-byte UTF-8 letter such as "š" leaves the padded field one column
// short on paper.
QByteArray leftJustified(const QByteArray &x, qsizetype width) { return x + spaces(width - x.size()); }

QByteArray rightJustified(const QByteArray &x, qsizetype width) { return spaces(width - x.size()) + x; }

QString shortDate(double oleDate)
{
    // 0 means no date.
    if (oleDate == 0)
        return QString();
    return dbdate::fromOle(oleDate).date().toString(QStringLiteral("dd.MM.yy."));
}

}  // namespace printfmt

/*
 * Decides from a number format, or from a built-in format index, whether a cell number is a date,
 * a time or both, and turns a serial day number into text. dateText builds the date part and the
 * time part and then returns what kind asks for, or an empty string for None.
 */
#include "platform/workbook/BiffDates.h"

#include <QDate>
#include <cmath>
#include <limits>

namespace workbook {

DateKind dateKindOfFormat(QStringView format)
{
    bool d = false, m = false, y = false, h = false, s = false;
    for (QChar c : format) {
        switch (c.toLower().unicode()) {
        case 'd': d = true; break;
        case 'm': m = true; break;
        case 'y': y = true; break;
        case 'h': h = true; break;
        case 's': s = true; break;
        default: break;
        }
    }
    // A format without m is never taken as a date or time, even when it has h or s.
    if (!m)
        return DateKind::None;
    if (d && y && h)
        return DateKind::DateTime;
    // Example: "mm:ss" has no d or y, so it falls through to Time, while "d-mmm" is a Date.
    if (d || y)
        return DateKind::Date;
    if (h || s)
        return DateKind::Time;
    return DateKind::None;
}

DateKind builtInDateKind(int formatIndex)
{
    if (formatIndex >= 14 && formatIndex <= 17)
        return DateKind::Date;
    if ((formatIndex >= 18 && formatIndex <= 21) || (formatIndex >= 45 && formatIndex <= 47))
        return DateKind::Time;
    if (formatIndex == 22)
        return DateKind::DateTime;
    return DateKind::None;
}

QString dateText(double serial, DateKind kind, bool dates1904)
{
    const bool inRange = serial > -2147483649.0 && serial < 2147483648.0;  // NaN too: out of range
    // The cast truncates toward zero, and the max lifts day 0 and negative days to 1.
    const qint64 day = inRange ? std::max<qint64>(qint64(serial), 1) : 1;
    QDate d;
    if (dates1904)
        d = QDate(1904, 1, 1).addDays(day);
    else if (day != 60)
        d = QDate(1899, 12, day < 60 ? 31 : 30).addDays(day);
    const QString date = d.isValid() ? QStringLiteral("%1-%2-%3")
                                           .arg(d.year(), 4, 10, QLatin1Char('0'))
                                           .arg(d.month(), 2, 10, QLatin1Char('0'))
                                           .arg(d.day(), 2, 10, QLatin1Char('0'))
                                     : QStringLiteral("1900-02-29");

    const double fraction = inRange ? std::fabs(serial - std::trunc(serial)) : 0;
    // Rounded to the nearest second, so a fraction just under 1 gives 86400 seconds, shown as
    // 24:00:00.
    const int seconds = int(fraction * 86400 + 0.5);
    const QString time = QStringLiteral("%1:%2:%3")
                             .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                             .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                             .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    switch (kind) {
    case DateKind::None: break;
    case DateKind::Date: return date;
    case DateKind::Time: return time;
    case DateKind::DateTime: return date + QLatin1Char(' ') + time;
    }
    return QString();
}

}  // namespace workbook

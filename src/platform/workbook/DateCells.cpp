#include "platform/workbook/DateCells.h"

#include <QDateTime>
#include <QRegularExpression>
#include <cmath>

namespace workbook {

namespace {

// The last day a cell may hold, 31 December 9999, and the day the 1904 date system counts from.
constexpr double kLastDay = 2958465;
constexpr double k1904 = 1462;

// The day of a day number: 1 is 1 January 1900; from day 61 (1 March 1900) on, the days
// count from 30 December 1899 as the 1900 system's 29 February puts them one later.
QDate dayOf(qint64 day) { return day < 61 ? QDate(1899, 12, 31).addDays(day) : QDate(1899, 12, 30).addDays(day); }

qint64 dayNumber(QDate d)
{
    return d < QDate(1900, 3, 1) ? QDate(1899, 12, 31).daysTo(d) : QDate(1899, 12, 30).daysTo(d);
}

}  // namespace

bool isDateFormat(QStringView format)
{
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == QLatin1Char('"')) {
            const qsizetype end = format.indexOf(QLatin1Char('"'), i + 1);
            i = end < 0 ? format.size() : end;
        } else if (c == QLatin1Char('[')) {
            const qsizetype end = format.indexOf(QLatin1Char(']'), i + 1);
            i = end < 0 ? format.size() : end;
        } else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            ++i;  // the next character stands for itself
        } else {
            switch (c.toLower().unicode()) {
            case 'd':
            case 'm':
            case 'y':
            case 'h':
            case 's': return true;
            default: break;
            }
        }
    }
    return false;
}

bool isBuiltInDateFormat(int formatIndex)
{
    return (formatIndex >= 14 && formatIndex <= 22) || (formatIndex >= 45 && formatIndex <= 47);
}

CellValue numberCell(double value, bool dateFormat, bool dates1904)
{
    CellValue c = CellValue::ofNumber(value);
    if (dateFormat) {
        const double days = dates1904 && value >= 1 ? value + k1904 : value;
        if (days >= 0 && days < kLastDay + 1) {  // NaN too is none
            c.number = days;
            c.date = true;
        }
    }
    return c;
}

std::optional<double> dateNumber(QStringView iso)
{
    const QString text = iso.toString();
    QDate day;
    QTime time = QTime::fromString(text, Qt::ISODateWithMs);
    if (!time.isValid()) {
        const QDateTime dt = QDateTime::fromString(text, Qt::ISODateWithMs);
        day = dt.date();
        time = dt.time();
        if (!day.isValid() || day.year() < 1900 || day.year() > 9999)
            return std::nullopt;
    }
    return double(day.isValid() ? dayNumber(day) : 0) + time.msecsSinceStartOfDay() / 86400000.0;
}

QString dateText(double number, const QLocale &locale)
{
    qint64 day = qint64(std::floor(number));
    qint64 seconds = std::llround((number - double(day)) * 86400);
    if (seconds == 86400) {  // a time of day alone goes round to midnight; a date to the next day
        seconds = 0;
        day += day > 0;
    }
    // The long time format shows the seconds, and the time zone, which a cell has none of.
    static const QRegularExpression zone(QStringLiteral("\\(?t+\\)?"));
    const QString timeFormat = locale.timeFormat(QLocale::LongFormat).remove(zone).simplified();
    const QString time = locale.toString(QTime(0, 0).addSecs(int(seconds)), timeFormat);
    if (day == 0)
        return time;
    const QString date = locale.toString(dayOf(day), QLocale::ShortFormat);
    return seconds == 0 ? date : date + QLatin1Char(' ') + time;
}

}  // namespace workbook

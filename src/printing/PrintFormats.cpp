#include "printing/PrintFormats.h"

#include "platform/Database.h"

#include <cmath>

namespace printfmt {

QByteArray spaces(qsizetype n)
{
    return n > 0 ? QByteArray(n, ' ') : QByteArray();
}

QByteArray leftJustified(const QByteArray &x, qsizetype width)
{
    return x + spaces(width - x.size());
}

QByteArray rightJustified(const QByteArray &x, qsizetype width)
{
    return spaces(width - x.size()) + x;
}

QString amount(double value, const QLocale &locale)
{
    const QString fixed = QString::number(std::fabs(value), 'f', 2);
    const qsizetype point = fixed.indexOf(QLatin1Char('.'));
    const QString whole = fixed.left(point);
    QString grouped;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped += locale.groupSeparator();
        grouped += whole[i];
    }
    QString text = grouped + locale.decimalPoint() + fixed.mid(point + 1);
    // Only the separators are regional; a value that rounds to zero has no sign.
    if (value < 0 && fixed != QLatin1String("0.00"))
        text.prepend(QLatin1Char('-'));
    return text;
}

QString shortDate(double oleDate)
{
    if (oleDate == 0)
        return QString();
    return dbdate::fromOle(oleDate).date().toString(QStringLiteral("dd.MM.yy."));
}

} // namespace printfmt

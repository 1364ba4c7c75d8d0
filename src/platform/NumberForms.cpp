#include "platform/NumberForms.h"

#include <cmath>

QString amountText(double value, const QLocale &locale)
{
    const QString fixed = QString::number(std::fabs(value), 'f', 2);
    const qsizetype point = fixed.indexOf(QLatin1Char('.'));
    const QString separator = locale.groupSeparator();
    QString out;
    out.reserve(fixed.size() + fixed.size() / 3 + 2);
    if (value < 0 && fixed != QLatin1String("0.00"))
        out.append(QLatin1Char('-'));
    for (qsizetype i = 0; i < point; ++i) {
        if (i > 0 && (point - i) % 3 == 0)
            out.append(separator);
        out.append(fixed[i]);
    }
    out.append(locale.decimalPoint());
    out.append(QStringView(fixed).mid(point + 1));
    return out;
}

/*
 * Amounts are built by hand from a fixed two-decimal rendering of the magnitude, grouping integer
 * digits here; typed numbers are parsed through a stricter copy of the caller's locale.
 */
#include "platform/NumberForms.h"

#include <cmath>

void appendAmountUtf8(QByteArray &out, double value, QByteArrayView group, QByteArrayView decimal)
{
    const QByteArray fixed = QByteArray::number(std::fabs(value), 'f', 2);
    const qsizetype point = fixed.indexOf('.');
    // The sign is judged after rounding, so -0.004 renders as "0.00" with no minus.
    if (value < 0 && fixed != "0.00")
        out.append('-');
    for (qsizetype i = 0; i < point; ++i) {
        // A separator precedes each digit that starts a group of three counted from the point: for
        // "1234567.89", point is 7, so separators go before i = 1 and i = 4, giving 1,234,567.89.
        if (i > 0 && (point - i) % 3 == 0)
            out.append(group);
        out.append(fixed[i]);
    }
    out.append(decimal);
    out.append(QByteArrayView(fixed).sliced(point + 1));
}

QString amountText(double value, const QLocale &locale)
{
    QByteArray out;
    appendAmountUtf8(out, value, locale.groupSeparator().toUtf8(), locale.decimalPoint().toUtf8());
    return QString::fromUtf8(out);
}

std::optional<double> parseNumber(const QString &text, const QLocale &locale)
{
    QLocale strogi = locale;
    strogi.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    bool broj = false;
    const double vrednost = strogi.toDouble(text.trimmed(), &broj);
    // Texts the locale reads as infinity or NaN are refused here too.
    if (!broj || !std::isfinite(vrednost))
        return std::nullopt;
    return vrednost;
}

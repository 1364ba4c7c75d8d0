// Numbers as the program shows them on screen, in messages and on printed orders.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QLocale>
#include <QString>
#include <optional>

// The pattern "#,##0.00": two decimals, digits grouped by three, with the thousands and
// decimal separators of the locale. A value that rounds to zero shows no sign.
QString amountText(double value, const QLocale &locale);

// The same text as UTF-8, appended to `out`, for callers that format very many amounts:
// `group` and `decimal` are the locale's separators in UTF-8.
void appendAmountUtf8(QByteArray &out, double value, QByteArrayView group, QByteArrayView decimal);

// A number typed by the user, read with the locale's decimal separator: sign, digits,
// separator, exponent; blanks around it are ignored, thousands separators are not taken.
// Nothing when the text is no finite number.
std::optional<double> parseNumber(const QString &text, const QLocale &locale);

// Numbers as the program shows them on screen, in messages and on printed orders.
#pragma once

#include <QLocale>
#include <QString>

// The pattern "#,##0.00": two decimals, digits grouped by three, with the thousands and
// decimal separators of the locale. A value that rounds to zero shows no sign.
QString amountText(double value, const QLocale &locale);

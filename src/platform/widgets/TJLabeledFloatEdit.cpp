/*
 * Holds an amount rounded to cents and converts it to and from text for LabeledNumberEdit. Typed
 * text is parsed in the current locale or, failing that, in C form. The display text comes from
 * amountText, and the editing text is fixed to two decimals without group separators.
 */
#include "platform/widgets/TJLabeledFloatEdit.h"

#include "platform/NumberForms.h"

#include <QLocale>
#include <cmath>
#include <optional>

namespace {

// Example: 2.346 becomes 234.6, rounds to 235 and returns 2.35.
double toCents(double v) { return std::round(v * 100.0) / 100.0; }

// The number a text stands for, in the locale's form or in C's.
std::optional<double> parse(const QString &text)
{
    bool ok = false;
    double v = QLocale().toDouble(text, &ok);
    if (!ok)
        v = QLocale::c().toDouble(text, &ok);
    // Infinity and NaN can parse, but they are refused as numbers.
    return ok && std::isfinite(v) ? std::optional(v) : std::nullopt;
}

}  // namespace

TJLabeledFloatEdit::TJLabeledFloatEdit(QWidget *parent) : LabeledNumberEdit(parent) { setValue(0); }

void TJLabeledFloatEdit::setValue(double value)
{
    m_value = toCents(value);
    valueSet();
}

bool TJLabeledFloatEdit::isNumber(const QString &text) const { return parse(text).has_value(); }

void TJLabeledFloatEdit::storeText(const QString &text)
{
    if (const std::optional<double> v = parse(text))
        m_value = toCents(*v);
}

QString TJLabeledFloatEdit::displayText() const { return amountText(m_value, QLocale()); }

QString TJLabeledFloatEdit::editText() const
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(m_value, 'f', 2);
}

bool TJLabeledFloatEdit::acceptCharacter(QChar c, QString &insert) const
{
    if (c.isDigit() || c == u'+' || c == u'-')
        return true;
    if (c != u'.' && c != u',')
        return false;
    const QString point = QLocale().decimalPoint();
    // The selected part is left out because typing replaces it, so typing over a selected
    // separator is still allowed.
    QString rest = text();
    if (hasSelectedText())
        rest.remove(selectionStart(), selectedText().size());
    if (rest.contains(point))
        return false;
    insert = point;
    return true;
}

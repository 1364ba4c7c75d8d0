#include "platform/widgets/TJLabeledFloatEdit.h"

#include "platform/NumberForms.h"

#include <QLocale>
#include <cmath>

namespace {

double toCents(double v) { return std::round(v * 100.0) / 100.0; }

}  // namespace

TJLabeledFloatEdit::TJLabeledFloatEdit(QWidget *parent) : LabeledNumberEdit(parent) { setValue(0); }

void TJLabeledFloatEdit::setValue(double value)
{
    m_value = toCents(value);
    valueSet();
}

bool TJLabeledFloatEdit::parse(const QString &text, double &out)
{
    bool ok = false;
    out = QLocale().toDouble(text, &ok);
    if (!ok)
        out = QLocale::c().toDouble(text, &ok);
    return ok && std::isfinite(out);
}

bool TJLabeledFloatEdit::isNumber(const QString &text) const
{
    double v = 0;
    return parse(text, v);
}

void TJLabeledFloatEdit::storeText(const QString &text)
{
    double v = 0;
    if (parse(text, v))
        m_value = toCents(v);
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
    QString rest = text();
    if (hasSelectedText())
        rest.remove(selectionStart(), selectedText().size());
    if (rest.contains(point))
        return false;
    insert = point;
    return true;
}

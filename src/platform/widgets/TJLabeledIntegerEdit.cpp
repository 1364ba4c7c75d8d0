/*
 * Stores a plain int for LabeledNumberEdit, parsed with QString::toInt, so a text beyond the int
 * range fails isNumber.
 */
#include "platform/widgets/TJLabeledIntegerEdit.h"

TJLabeledIntegerEdit::TJLabeledIntegerEdit(QWidget *parent) : LabeledNumberEdit(parent) { setValue(0); }

void TJLabeledIntegerEdit::setValue(int value)
{
    m_value = value;
    valueSet();
}

bool TJLabeledIntegerEdit::isNumber(const QString &text) const
{
    bool ok = false;
    text.toInt(&ok);
    return ok;
}

// The base calls this only after isNumber has accepted the text, so toInt's failure value of 0
// does not arise there.
void TJLabeledIntegerEdit::storeText(const QString &text) { m_value = text.toInt(); }

QString TJLabeledIntegerEdit::displayText() const { return m_value == 0 ? QString() : QString::number(m_value); }

QString TJLabeledIntegerEdit::editText() const { return QString::number(m_value); }

bool TJLabeledIntegerEdit::acceptCharacter(QChar c, QString &) const { return c.isDigit() || c == u'-'; }

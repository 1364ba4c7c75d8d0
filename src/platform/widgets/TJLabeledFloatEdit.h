// A labeled edit for an amount kept to two decimals, or nothing. Without the focus it
// shows the amount with thousands separators and two decimals ("#,0.00") in the
// locale's form; "," and "." both type the locale's decimal separator, once.
#pragma once

#include "platform/widgets/LabeledNumberEdit.h"

class TJLabeledFloatEdit : public LabeledNumberEdit
{
    Q_OBJECT
public:
    explicit TJLabeledFloatEdit(QWidget *parent = nullptr);

    // 0 when empty.
    double value() const { return isEmpty() ? 0.0 : m_value; }
    // Rounded to two decimals.
    void setValue(double value);

protected:
    bool isNumber(const QString &text) const override;
    void storeText(const QString &text) override;
    QString displayText() const override;
    QString editText() const override;
    bool acceptCharacter(QChar c, QString &insert) const override;

private:
    double m_value = 0;
};

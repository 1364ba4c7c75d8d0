// A labeled edit for a 32-bit integer or nothing. Without the focus a value of 0 shows
// as an empty text (display format "#"); only digits and "-" can be typed.
#pragma once

#include "platform/widgets/LabeledNumberEdit.h"

class TJLabeledIntegerEdit : public LabeledNumberEdit
{
    Q_OBJECT
public:
    explicit TJLabeledIntegerEdit(QWidget *parent = nullptr);

    // 0 when empty.
    int value() const { return isEmpty() ? 0 : m_value; }
    void setValue(int value);

protected:
    bool isNumber(const QString &text) const override;
    void storeText(const QString &text) override;
    QString displayText() const override;
    QString editText() const override;
    bool acceptCharacter(QChar c, QString &insert) const override;

private:
    int m_value = 0;
};

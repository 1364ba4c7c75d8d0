// A date-only edit with an empty state. The empty picker shows "__ . __ . ____"; the
// key N empties it, and typing a digit into an empty picker starts from today. Typed
// two-digit years are read as 1941 to 2040, and a typed day past the end of its month can
// carry into the next month (DateTyping).
#pragma once

#include "platform/widgets/DateTyping.h"

#include <QDateEdit>

class TDateTimePicker : public QDateEdit
{
    Q_OBJECT
public:
    explicit TDateTimePicker(QWidget *parent = nullptr);

    bool isEmpty() const;
    // The date, or an invalid date when the picker is empty.
    QDate value() const;
    // An invalid date empties the picker.
    void setValue(const QDate &date);
    // Empties the picker.
    void clear() override;

    static QDate firstDate() { return QDate(1752, 10, 1); }

    // Whether a typed day past the end of its month carries into the next month
    // ("29.02.23" is 01.03.2023) instead of stopping at the month's last day.
    void setCarryOverflow(bool carry) { m_typing.setCarryOverflow(carry); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    DateTyping m_typing;
    // One day before the first date; the picker holds it while it is empty.
    static QDate emptyMark() { return firstDate().addDays(-1); }
};

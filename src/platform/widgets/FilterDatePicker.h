// The date pickers of a list filter: they show and edit the date only but keep the
// time of day they were given, offer the calendar drop-down, and have an empty state
// that shows "NULL" (the key N empties the picker; typing a digit into an empty picker
// starts from today). Typed two-digit years are read as 1941 to 2040 (DateTyping).
//
// userChanged() is emitted for changes made by the user, not for setDateTime() from code.
#pragma once

#include "platform/widgets/DateTyping.h"

#include <QDateTimeEdit>

class FilterDatePicker : public QDateTimeEdit
{
    Q_OBJECT
public:
    explicit FilterDatePicker(QWidget *parent = nullptr);

    bool isEmpty() const;
    // Empties the picker.
    void clear() override;
    // Sets the value from code: no userChanged(). (Hides QDateTimeEdit::setDateTime, which
    // the program calls through this class.)
    void setDateTime(const QDateTime &dateTime);

signals:
    void userChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    DateTyping m_typing;
    // The value the picker holds while it is empty: before every date it offers.
    static QDateTime emptyMark();
    bool m_fromCode = false;
};

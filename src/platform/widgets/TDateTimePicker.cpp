/*
 * Gives a QDateEdit an empty state by parking it on the bottom of its range, emptyMark, where the
 * special value text is shown instead of a date. A key press goes first to the empty-date keys,
 * then to DateTyping, and only then to QDateEdit.
 */
#include "platform/widgets/TDateTimePicker.h"

#include "platform/widgets/EmptyDateKeys.h"

#include <QLineEdit>

TDateTimePicker::TDateTimePicker(QWidget *parent) : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setCalendarPopup(false);
    setDateRange(emptyMark(), QDate(9999, 12, 31));
    setSpecialValueText(QStringLiteral("__ . __ . ____"));
    clear();
}

bool TDateTimePicker::isEmpty() const { return date() == emptyMark(); }

QDate TDateTimePicker::value() const { return isEmpty() ? QDate() : date(); }

void TDateTimePicker::setValue(const QDate &d)
{
    // Dates before firstDate cannot be held within the range, so they empty the picker just as an
    // invalid date does.
    if (!d.isValid() || d < firstDate())
        clear();
    else
        setDate(d);
}

void TDateTimePicker::clear() { setDate(emptyMark()); }

void TDateTimePicker::keyPressEvent(QKeyEvent *event)
{
    if (!takeEmptyDateKey(*this, isEmpty(), event) && !m_typing.keyPress(*this, *lineEdit(), event)) {
        QDateEdit::keyPressEvent(event);
        m_typing.keyHandled(*this);
    }
    m_typing.keyDone(*this);
}

void TDateTimePicker::focusOutEvent(QFocusEvent *event)
{
    m_typing.endTyping(*this, *lineEdit());
    QDateEdit::focusOutEvent(event);
}

/*
 * A date picker whose lowest allowed value doubles as its empty state, with key presses passed
 * through the shared empty-date keys and DateTyping before QDateTimeEdit's own handling.
 */
#include "platform/widgets/FilterDatePicker.h"

#include "platform/widgets/EmptyDateKeys.h"

#include <QLineEdit>

FilterDatePicker::FilterDatePicker(QWidget *parent) : QDateTimeEdit(parent)
{
    setDisplayFormat(QStringLiteral("dd.MM.yyyy."));
    setCalendarPopup(true);
    setMinimumDateTime(emptyMark());
    // QDateTimeEdit shows this text while the value equals the minimum, that is while the picker
    // is empty.
    setSpecialValueText(QStringLiteral("NULL"));
    connect(this, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (!m_fromCode)
            emit userChanged();
    });
}

QDateTime FilterDatePicker::emptyMark() { return QDateTime(QDate(1752, 9, 14), QTime(0, 0)); }

bool FilterDatePicker::isEmpty() const { return dateTime() == emptyMark(); }

void FilterDatePicker::clear() { QDateTimeEdit::setDateTime(emptyMark()); }

void FilterDatePicker::setDateTime(const QDateTime &dateTime)
{
    m_fromCode = true;
    QDateTimeEdit::setDateTime(dateTime);
    m_fromCode = false;
}

void FilterDatePicker::keyPressEvent(QKeyEvent *event)
{
    // A key taken by either step skips the picker's handler and keyHandled; keyDone runs for every
    // key.
    if (!takeEmptyDateKey(*this, isEmpty(), event) && !m_typing.keyPress(*this, *lineEdit(), event)) {
        QDateTimeEdit::keyPressEvent(event);
        m_typing.keyHandled(*this);
    }
    m_typing.keyDone(*this);
}

void FilterDatePicker::focusOutEvent(QFocusEvent *event)
{
    // Runs before the base handler, so the written-out year and the typed day are in place when
    // the picker handles the focus loss.
    m_typing.endTyping(*this, *lineEdit());
    QDateTimeEdit::focusOutEvent(event);
}

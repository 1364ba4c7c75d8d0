#include "platform/widgets/TDateTimePicker.h"

#include <QKeyEvent>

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
    if (!d.isValid() || d < firstDate())
        clear();
    else
        setDate(d);
}

void TDateTimePicker::clear() { setDate(emptyMark()); }

void TDateTimePicker::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_N) {
        clear();
        event->accept();
        return;
    }
    const QString typed = event->text();
    if (isEmpty() && typed.size() == 1 && typed.at(0).isDigit()) {
        setDate(QDate::currentDate());
        setSelectedSection(QDateTimeEdit::DaySection);
    }
    QDateEdit::keyPressEvent(event);
}

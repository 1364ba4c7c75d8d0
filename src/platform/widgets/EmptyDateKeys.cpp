#include "platform/widgets/EmptyDateKeys.h"

#include <QDateTimeEdit>
#include <QKeyEvent>

bool takeEmptyDateKey(QDateTimeEdit &picker, bool empty, QKeyEvent *event)
{
    if (event->key() == Qt::Key_N) {
        picker.clear();
        event->accept();
        return true;
    }
    const QString typed = event->text();
    if (empty && typed.size() == 1 && typed.at(0).isDigit()) {
        // The time of day stays as the empty picker holds it (midnight).
        picker.setDate(QDate::currentDate());
        picker.setSelectedSection(QDateTimeEdit::DaySection);
    }
    return false;
}

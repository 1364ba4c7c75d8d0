#include "platform/widgets/EmptyDateKeys.h"

#include <QDateTimeEdit>
#include <QKeyEvent>

namespace {

QDate g_today;  // invalid: the system's today

}  // namespace

QDate pickersToday() { return g_today.isValid() ? g_today : QDate::currentDate(); }

void setPickersToday(const QDate &day) { g_today = day; }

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
        picker.setDate(pickersToday());
        picker.setSelectedSection(QDateTimeEdit::DaySection);
    }
    return false;
}

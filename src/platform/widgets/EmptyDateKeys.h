// The keys shared by the date pickers that have an empty state.
#pragma once

#include <QDate>

class QDateTimeEdit;
class QKeyEvent;

// N empties the picker (through its clear()) and takes the event. A digit typed into an
// empty picker first puts today in it, with the day selected, and is then left to the
// edit. Returns true when the event has been taken.
bool takeEmptyDateKey(QDateTimeEdit &picker, bool empty, QKeyEvent *event);

// The today an empty picker starts from: the system's, unless a day has been set in its
// place (an invalid date goes back to the system's).
QDate pickersToday();
void setPickersToday(const QDate &day);

// Numbers of an .xls sheet that their cell format shows as dates or times, and the texts
// they are read as: "2023-03-15", "18:00:00", "2023-03-15 18:00:00".
#pragma once

#include <QString>
#include <QStringView>

namespace workbook {

enum class DateKind { None, Date, Time, DateTime };

// What a number format shows. A format's m is a month next to d or y and a minute next
// to h or s; with d, m, y and h together it is a date and a time. Letters count wherever
// they stand, quoted or in brackets too, without regard to case.
DateKind dateKindOfFormat(QStringView format);
// The same for a built-in format that the file does not spell out (14-22, 45-47 are
// dates and times).
DateKind builtInDateKind(int formatIndex);

// A serial day number as text. Day 1 is 1 January 1900, or 2 January 1904 in the 1904
// date system; day 60 of 1900 is the 29 February the 1900 system counts. Days before
// day 1 (and beyond the 32-bit range) read as day 1; the time is the fraction's, to the
// nearest second, 24:00:00 at most.
QString dateText(double serial, DateKind kind, bool dates1904);

}  // namespace workbook

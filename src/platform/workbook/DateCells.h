// Numbers that their cell's format shows as dates or times, in either workbook format, and
// the texts they are read as. Such a number is kept as the 1900 date system counts days
// (day 1 is 1 January 1900; in 1900 the system counts a 29 February, day 60), the fraction
// being the time of day; a number below 1 is a time of day alone.
#pragma once

#include "platform/workbook/SheetReader.h"

#include <QLocale>
#include <QString>
#include <QStringView>
#include <optional>

namespace workbook {

// Whether a custom number format shows a date or a time: it has one of d, m, y, h or s
// (in either case) outside quoted text, brackets ("[Red]", "[$-409]", "[h]") and characters
// written for themselves ("\d", "_d", "*d").
bool isDateFormat(QStringView format);
// The same for a built-in format that the file does not spell out: 14-22 and 45-47.
bool isBuiltInDateFormat(int formatIndex);

// The cell of a number whose format shows a date or a time (or not), from a workbook in the
// 1904 date system (or not): a date from 1900 to 9999 or a time of day is kept as above;
// anything else, and a number whose format shows none, is a plain number.
CellValue numberCell(double value, bool dateFormat, bool dates1904);

// A date or time written "2025-01-15", "2025-01-15 13:45:00" (or with a T between),
// "13:45:00", as a number kept as above; nothing when the text is none of these.
std::optional<double> dateNumber(QStringView iso);

// A date cell's text as a spreadsheet program hands it over: the locale's short date, then
// the time (the locale's, with seconds and without a time zone) where the number has one
// to the nearest second; a time of day alone as its time.
QString dateText(double number, const QLocale &locale);

}  // namespace workbook

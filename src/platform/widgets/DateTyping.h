// Typing a date into the date pickers, beyond what QDateTimeEdit does by itself:
//  - a separator typed right after a section filled itself and moved on is taken as the
//    end of that section, so "06.03.26" fills day, month and year, as "060326" does;
//  - a two-digit year is read as 1941 to 2040 when the typing ends (Enter, or the picker
//    loses the focus): 26 is 2026, 99 is 1999, 40 is 2040, 41 is 1941;
//  - a year typed from "0" on is such a year: QDateTimeEdit would pad a lone "0" to "0000"
//    at once (no year from 0 on lies in the pickers' range), so the "0" shows as 2000 and
//    the digit after it makes 2001 to 2009;
//  - a day is typed as in a month of 31 days, whatever month the picker shows: its second
//    digit is taken here, and a "3" waits for one where QDateTimeEdit would move on (the
//    month shown has no 30th), so "31.03.26" typed over February is 31.03.2026;
//  - the day typed is kept when the typing ends: QDateTimeEdit cuts a day past the end of
//    the month shown to the month's last day; with carrying the day past the end of the
//    final month runs on into the next month ("29.02.23" is 01.03.2023), without it the
//    day is that month's last.
#pragma once

#include <QDateTimeEdit>

class QKeyEvent;
class QLineEdit;

class DateTyping
{
public:
    struct Run  // where a section's digits stand in the picker's text
    {
        int start = 0;
        int length = 0;
    };

    // Whether a typed day past the end of its month carries into the next month.
    void setCarryOverflow(bool carry) { m_carry = carry; }

    // Before the picker handles a key press: true when the key is taken here.
    bool keyPress(QDateTimeEdit &picker, QLineEdit &edit, QKeyEvent *event);
    // After the picker has handled a key press that keyPress() let through.
    void keyHandled(QDateTimeEdit &picker);
    // After every key press, whoever handled it.
    void keyDone(const QDateTimeEdit &picker) { m_typedDate = picker.date(); }
    // Enter, or the focus gone (before the picker handles its loss): the year written
    // out, the typed day put back.
    void endTyping(QDateTimeEdit &picker, QLineEdit &edit);

private:
    // A digit typed into the year: true when it is taken as the "0" of a year from 00 to 09
    // or as the digit after that "0".
    bool typeZeroYear(const QDateTimeEdit &picker, QLineEdit &edit, QChar digit);
    static bool setYear(QLineEdit &edit, const Run &year, int value);
    // The second digit of the day, after the first one in `digits`: the day as typed,
    // whatever month the picker shows, then on to the next section.
    void typeSecondDayDigit(QDateTimeEdit &picker, QLineEdit &edit, const QString &digits);

    QDateTimeEdit::Section m_sectionBefore = QDateTimeEdit::NoSection;
    bool m_digit = false;
    bool m_movedOn = false;  // the last digit filled its section and moved to the next
    bool m_zeroYear = false;  // the last digit was the "0" that began the year
    bool m_carry = false;
    int m_typedDay = 0;  // the day as typed since the typing began; 0 when none was
    QDate m_typedDate;  // the date the last key left; another change drops the typed day
    QChar m_firstDayDigit;  // the digit being typed began a new day; null otherwise
    QString m_dayDigits;  // the first digit of a day that awaits its second one
};

#include "platform/widgets/DateTyping.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>
#include <optional>
#include <utility>

namespace {

// Where a section stands in a picker's text: the digits of the section at `index`, when
// every section holds digits.
std::optional<DateTyping::Run> sectionRun(const QString &text, int index, int sections)
{
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    QList<DateTyping::Run> runs;
    for (QRegularExpressionMatchIterator it = digits.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        runs.append({int(m.capturedStart()), int(m.capturedLength())});
    }
    if (runs.size() != sections || index < 0 || index >= sections)
        return std::nullopt;
    return runs.at(index);
}

int sectionIndexOf(const QDateTimeEdit &picker, QDateTimeEdit::Section section)
{
    for (int i = 0; i < picker.sectionCount(); ++i)
        if (picker.sectionAt(i) == section)
            return i;
    return -1;
}

std::optional<DateTyping::Run> run(const QDateTimeEdit &picker, QDateTimeEdit::Section section, const QString &text)
{
    return sectionRun(text, sectionIndexOf(picker, section), picker.sectionCount());
}

std::optional<DateTyping::Run> yearRun(const QDateTimeEdit &picker, const QString &text)
{
    return run(picker, QDateTimeEdit::YearSection, text);
}

// Whether the day's digits are all selected, so that a digit typed begins a new day.
bool wholeDaySelected(const QDateTimeEdit &picker, const QLineEdit &edit)
{
    const std::optional<DateTyping::Run> day = run(picker, QDateTimeEdit::DaySection, edit.text());
    return day && edit.hasSelectedText() && edit.selectionStart() <= day->start
        && edit.selectionEnd() >= day->start + day->length;
}

// The year a two-digit year stands for.
int fullYear(int twoDigitYear) { return twoDigitYear <= 40 ? 2000 + twoDigitYear : 1900 + twoDigitYear; }

// The text with its year written out in full when it was typed with two digits; any other
// text comes back unchanged.
QString withFullYear(const QDateTimeEdit &picker, const QString &text)
{
    const std::optional<DateTyping::Run> year = yearRun(picker, text);
    if (!year || year->length != 2)
        return text;
    QString out = text;
    out.replace(year->start, 2, QString::number(fullYear(text.mid(year->start, 2).toInt())));
    return out;
}

}  // namespace

bool DateTyping::setYear(QLineEdit &edit, const Run &year, int value)
{
    QString text = edit.text();
    const QString digits = QString::number(value);
    text.replace(year.start, year.length, digits);
    edit.setText(text);  // a whole year: the picker takes the value at once
    edit.setCursorPosition(year.start + int(digits.size()));
    return true;
}

bool DateTyping::typeZeroYear(const QDateTimeEdit &picker, QLineEdit &edit, QChar digit)
{
    const QString text = edit.text();
    const std::optional<Run> year = yearRun(picker, text);
    if (!year)
        return false;
    const int end = year->start + year->length;
    const bool first = edit.hasSelectedText() ? edit.selectionStart() <= year->start && edit.selectionEnd() >= end
                                              : edit.cursorPosition() == year->start;
    const bool second = m_zeroYear && !edit.hasSelectedText() && edit.cursorPosition() == end;
    m_zeroYear = false;
    if (second)
        return setYear(edit, *year, fullYear(digit.digitValue()));
    if (first && digit == QLatin1Char('0')) {
        m_zeroYear = true;
        return setYear(edit, *year, fullYear(0));
    }
    return false;
}

void DateTyping::typeSecondDayDigit(QDateTimeEdit &picker, QLineEdit &edit, const QString &digits)
{
    const int index = sectionIndexOf(picker, QDateTimeEdit::DaySection);
    QString text = edit.text();
    const std::optional<Run> day = sectionRun(text, index, picker.sectionCount());
    if (!day)
        return;
    const int value = digits.toInt();
    if (value < 1 || value > 31) {  // no month has such a day: the key changes nothing
        m_dayDigits = digits.left(1);
        return;
    }
    text.replace(day->start, day->length, digits);
    m_typedDay = value;
    edit.setText(text);  // a day past the end of the month shown is cut to its last day there
    m_movedOn = index + 1 < picker.sectionCount();
    if (m_movedOn)
        picker.setSelectedSection(picker.sectionAt(index + 1));
}

bool DateTyping::keyPress(QDateTimeEdit &picker, QLineEdit &edit, QKeyEvent *event)
{
    m_sectionBefore = picker.currentSection();
    const QString typed = event->text();
    m_digit = typed.size() == 1 && typed.at(0).isDigit();
    const QString dayDigits = std::exchange(m_dayDigits, QString());
    const bool inDay = m_digit && m_sectionBefore == QDateTimeEdit::DaySection;
    m_firstDayDigit = inDay && dayDigits.isEmpty() && wholeDaySelected(picker, edit) ? typed.at(0) : QChar();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        endTyping(picker, edit);
        return false;
    }
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down || event->key() == Qt::Key_PageUp
        || event->key() == Qt::Key_PageDown)
        m_typedDay = 0;  // the day is stepped, no longer the one typed
    if (inDay && !dayDigits.isEmpty()) {
        m_zeroYear = false;
        m_movedOn = false;
        typeSecondDayDigit(picker, edit, dayDigits + typed);
        event->accept();
        return true;
    }
    const bool separator = typed.size() == 1 && (typed.at(0).isPunct() || typed.at(0).isSpace());
    const bool taken = (separator && m_movedOn)
        || (m_digit && m_sectionBefore == QDateTimeEdit::YearSection && typeZeroYear(picker, edit, typed.at(0)));
    if (!taken)
        m_zeroYear = false;
    if (!m_digit || taken)
        m_movedOn = false;
    if (taken)
        event->accept();
    return taken;
}

void DateTyping::keyHandled(QDateTimeEdit &picker)
{
    m_movedOn = m_digit && picker.currentSection() != m_sectionBefore;
    if (!m_digit || m_sectionBefore != QDateTimeEdit::DaySection)
        return;
    const QString text = picker.text();
    if (const std::optional<Run> day = run(picker, QDateTimeEdit::DaySection, text))
        m_typedDay = text.mid(day->start, day->length).toInt();
    if (m_firstDayDigit.isNull() || (m_movedOn && m_firstDayDigit.digitValue() * 10 > 31))
        return;
    // The first digit of a day that a second one may complete. QDateTimeEdit moves on
    // after a "3" when the month shown has no 30th and 31st day; the month typed next
    // may have them.
    m_dayDigits = m_firstDayDigit;
    if (m_movedOn) {
        picker.setSelectedSection(QDateTimeEdit::DaySection);
        m_movedOn = false;
    }
}

void DateTyping::endTyping(QDateTimeEdit &picker, QLineEdit &edit)
{
    m_movedOn = m_zeroYear = false;
    m_dayDigits.clear();
    // A date changed since the last key (the arrows, the wheel, the calendar) is the
    // user's choice, not one to put the typed day back into.
    const bool changedSince = picker.date() != m_typedDate;
    const QString text = edit.text();
    if (const QString full = withFullYear(picker, text); full != text)
        edit.setText(full);  // the picker takes the value of an acceptable text at once
    const int typed = std::exchange(m_typedDay, 0);
    const QDate shown = picker.date();
    // The lowest date is the empty picker's mark.
    if (typed == 0 || changedSince || typed == shown.day() || shown <= picker.minimumDate())
        return;
    QDate day;
    if (typed <= shown.daysInMonth())
        day = QDate(shown.year(), shown.month(), typed);
    else if (m_carry)
        day = QDate(shown.year(), shown.month(), 1).addDays(typed - 1);
    else  // the month's last day, also when a shorter month shown before cut the day further
        day = QDate(shown.year(), shown.month(), shown.daysInMonth());
    if (day.isValid() && day <= picker.maximumDate())
        picker.setDate(day);
}

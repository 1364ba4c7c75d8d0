// A calendar dialog that a window keeps for its whole run: each use opens on the day it
// returned last (the initial day before the first one), through prompts().calendar.
#pragma once

#include <QDate>
#include <QString>
#include <optional>

class CalendarDialog
{
public:
    CalendarDialog(const QString &title, const QDate &initial) : m_title(title), m_date(initial) {}

    // The chosen day; nothing when cancelled, and the day kept stays.
    std::optional<QDate> execute();
    QDate date() const { return m_date; }
    QString title() const { return m_title; }

private:
    QString m_title;
    QDate m_date;
};

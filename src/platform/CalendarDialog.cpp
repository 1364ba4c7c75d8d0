/*
 * Opens the calendar prompt on the kept day and keeps a valid choice for the next opening.
 */
#include "platform/CalendarDialog.h"

#include "platform/Prompts.h"

std::optional<QDate> CalendarDialog::execute()
{
    const std::optional<QDate> chosen = prompts().calendar(m_title, m_date);
    if (chosen && chosen->isValid())
        m_date = *chosen;
    // An invalid day returns nothing, as a cancel does.
    return chosen && chosen->isValid() ? chosen : std::nullopt;
}

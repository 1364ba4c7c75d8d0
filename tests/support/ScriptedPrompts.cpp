/*
 * Each prompt first records the question in asked and then takes its answer from its own queue,
 * falling back to a fixed answer when that queue is empty. messages and errors read the record
 * back by kind.
 */
#include "ScriptedPrompts.h"

QMessageBox::StandardButton ScriptedPrompts::message(const QString &caption, const QString &text, Icon icon,
                                                     QMessageBox::StandardButtons b)
{
    asked.append({QStringLiteral("message"), caption, text, icon, b, {}});
    // A queued button is returned even when the dialog did not offer it.
    if (!buttons.isEmpty())
        return buttons.dequeue();
    // Ok wins over Yes: Yes|No gives Yes, and No|Cancel gives NoButton.
    for (auto candidate : {QMessageBox::Ok, QMessageBox::Yes})
        if (b.testFlag(candidate))
            return candidate;
    return QMessageBox::NoButton;
}

bool ScriptedPrompts::input(const QString &caption, const QString &prompt, QString &value)
{
    asked.append({QStringLiteral("input"), caption, prompt, Icon::None, {}, {}});
    // An empty queue and a queued nullopt both cancel, and value is left unchanged.
    if (inputs.isEmpty())
        return false;
    const auto answer = inputs.dequeue();
    if (!answer)
        return false;
    value = *answer;
    return true;
}

QString ScriptedPrompts::saveFileName(const FileDialogRequest &request)
{
    asked.append({QStringLiteral("save"), request.title, QString(), Icon::None, {}, request});
    // Save and open take from the same files queue, so answers are used in the order the dialogs
    // appear.
    return files.isEmpty() ? QString() : files.dequeue();
}

QString ScriptedPrompts::openFileName(const FileDialogRequest &request)
{
    asked.append({QStringLiteral("open"), request.title, QString(), Icon::None, {}, request});
    return files.isEmpty() ? QString() : files.dequeue();
}

std::optional<QDate> ScriptedPrompts::calendar(const QString &title, const QDate &initial)
{
    // The initial date is recorded as ISO text in the text field.
    asked.append({QStringLiteral("calendar"), title, initial.toString(Qt::ISODate), Icon::None, {}, {}});
    return dates.isEmpty() ? std::nullopt : dates.dequeue();
}

bool ScriptedPrompts::errorDialog(const QString &text)
{
    asked.append({QStringLiteral("error"), QString(), text, Icon::Critical, {}, {}});
    return errorAborts.isEmpty() ? false : errorAborts.dequeue();
}

QStringList ScriptedPrompts::messages() const
{
    QStringList out;
    for (const Asked &a : asked)
        if (a.kind == QLatin1String("message"))
            out.append(a.text);
    return out;
}

QStringList ScriptedPrompts::errors() const
{
    QStringList out;
    for (const Asked &a : asked)
        if (a.kind == QLatin1String("error"))
            out.append(a.text);
    return out;
}

// A Prompts for tests: answers come from queues the test fills, and every question
// asked is recorded. An unexpected question fails loudly with a default answer.
#pragma once

#include "platform/Prompts.h"

#include <QList>
#include <QQueue>
#include <QStringList>

class ScriptedPrompts : public Prompts
{
public:
    struct Asked
    {
        QString kind;  // "message", "input", "save", "open", "calendar", "error"
        QString caption;  // caption, title
        QString text;  // text, prompt
        Icon icon = Icon::None;
        QMessageBox::StandardButtons buttons;
        FileDialogRequest request;
    };

    ScriptedPrompts() { setPrompts(this); }
    ~ScriptedPrompts() override { setPrompts(nullptr); }

    // Queued answers; when a queue is empty the first affirmative button / cancel is used.
    QQueue<QMessageBox::StandardButton> buttons;
    QQueue<std::optional<QString>> inputs;  // nullopt = cancel
    QQueue<QString> files;  // empty = cancel
    QQueue<std::optional<QDate>> dates;
    QQueue<bool> errorAborts;

    QList<Asked> asked;

    QMessageBox::StandardButton message(const QString &caption, const QString &text, Icon icon,
                                        QMessageBox::StandardButtons buttons) override;
    bool input(const QString &caption, const QString &prompt, QString &value) override;
    QString saveFileName(const FileDialogRequest &request) override;
    QString openFileName(const FileDialogRequest &request) override;
    std::optional<QDate> calendar(const QString &title, const QDate &initial) override;
    bool errorDialog(const QString &text) override;

    // Texts of the messages asked so far, in order.
    QStringList messages() const;
    // The error dialogs shown so far.
    QStringList errors() const;
    void clear() { asked.clear(); }
};

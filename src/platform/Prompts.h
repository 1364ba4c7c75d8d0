// Every question the program asks the user goes through this one interface:
// the real one shows Qt dialogs, tests install a scripted one.
#pragma once

#include "platform/FileDialogRequest.h"

#include <QDate>
#include <QMessageBox>
#include <QString>
#include <optional>

// Why a save dialog under the request refuses the chosen path; nothing when it may be used.
std::optional<QString> refusedSavePath(const FileDialogRequest &request, const QString &path);

class Prompts
{
public:
    enum class Icon { None, Information, Warning, Question, Critical };

    virtual ~Prompts() = default;

    // A message box; returns the button pressed.
    virtual QMessageBox::StandardButton message(const QString &caption, const QString &text, Icon icon,
                                                QMessageBox::StandardButtons buttons) = 0;
    // An input box; false when cancelled, otherwise value holds the answer.
    virtual bool input(const QString &caption, const QString &prompt, QString &value) = 0;
    // Empty when cancelled.
    virtual QString saveFileName(const FileDialogRequest &request) = 0;
    virtual QString openFileName(const FileDialogRequest &request) = 0;
    // The calendar dialog; nothing when cancelled.
    virtual std::optional<QDate> calendar(const QString &title, const QDate &initial) = 0;
    // The error dialog of an action that failed: true when the user chose Abort.
    virtual bool errorDialog(const QString &text) = 0;
};

// The prompts in use (the Qt ones unless a test installed others).
Prompts &prompts();
// Installs p (not owned); nullptr restores the Qt dialogs.
void setPrompts(Prompts *p);

// Shorthands with the program's fixed captions.
namespace dlg {
// "Info": information, OK.
void info(const QString &text);
// "Greška": input error, warning icon, OK.
void error(const QString &text);
// A plain message box without caption (OK).
void showMessage(const QString &text);
// "Provera"/"Upozorenje" style confirmations: true on Yes (or OK).
bool confirm(const QString &caption, const QString &text,
             QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
             Prompts::Icon icon = Prompts::Icon::Question);
}  // namespace dlg

// The error dialog's text for a failure message.
QString errorDialogText(const QString &message);

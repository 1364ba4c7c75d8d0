/*
 * Implements Prompts with modal Qt dialogs parented to the active window, and keeps a pointer that
 * can replace them. prompts() returns the installed object, or else the static Qt one. Every dlg
 * shorthand calls prompts(), so an object installed with setPrompts sees each of them.
 * saveFileName keeps asking until refusedSavePath accepts a path or the user cancels.
 */
#include "platform/Prompts.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QMessageBox::Icon qtIcon(Prompts::Icon icon)
{
    switch (icon) {
    case Prompts::Icon::Information: return QMessageBox::Information;
    case Prompts::Icon::Warning: return QMessageBox::Warning;
    case Prompts::Icon::Question: return QMessageBox::Question;
    case Prompts::Icon::Critical: return QMessageBox::Critical;
    // None, and any value not listed, ends up as NoIcon.
    case Prompts::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

QFileDialog *makeFileDialog(const FileDialogRequest &r)
{
    // The caller owns the returned dialog; both file prompts wrap it in a unique_ptr at once.
    auto *d = new QFileDialog(QApplication::activeWindow(), r.title, r.directory, r.filter);
    d->setDefaultSuffix(r.defaultSuffix);
    if (!r.proposedName.isEmpty())
        d->selectFile(r.proposedName);
    return d;
}

class QtPrompts final : public Prompts
{
public:
    QMessageBox::StandardButton message(const QString &caption, const QString &text, Icon icon,
                                        QMessageBox::StandardButtons buttons) override
    {
        QMessageBox box(qtIcon(icon), caption, text, buttons, QApplication::activeWindow());
        // exec() returns the pressed StandardButton as an int, so the cast gives it back
        // unchanged.
        return QMessageBox::StandardButton(box.exec());
    }

    bool input(const QString &caption, const QString &prompt, QString &value) override
    {
        bool ok = false;
        const QString answer =
            QInputDialog::getText(QApplication::activeWindow(), caption, prompt, QLineEdit::Normal, value, &ok);
        // On cancel the caller's value keeps its old text, which was also the proposed answer.
        if (ok)
            value = answer;
        return ok;
    }

    QString saveFileName(const FileDialogRequest &r) override
    {
        std::unique_ptr<QFileDialog> d(makeFileDialog(r));
        d->setAcceptMode(QFileDialog::AcceptSave);
        d->setFileMode(QFileDialog::AnyFile);
        if (!r.overwritePrompt)
            d->setOption(QFileDialog::DontConfirmOverwrite);
        // A refused path is said so and the dialog comes back as the user left it.
        for (;;) {
            // The same dialog object is shown again on each pass, so the folder and name the user
            // chose are still in it.
            if (d->exec() != QDialog::Accepted || d->selectedFiles().isEmpty())
                return QString();
            const QString path = d->selectedFiles().first();
            const std::optional<QString> razlog = refusedSavePath(r, path);
            if (!razlog)
                return path;
            // The warning goes through this object's own message(), not through prompts().
            message(r.title, *razlog, Icon::Warning, QMessageBox::Ok);
        }
    }

    QString openFileName(const FileDialogRequest &r) override
    {
        std::unique_ptr<QFileDialog> d(makeFileDialog(r));
        d->setAcceptMode(QFileDialog::AcceptOpen);
        d->setFileMode(QFileDialog::ExistingFile);
        // A cancelled dialog, or one that returns no selection, gives an empty string.
        return d->exec() == QDialog::Accepted && !d->selectedFiles().isEmpty() ? d->selectedFiles().first() : QString();
    }

    std::optional<QDate> calendar(const QString &title, const QDate &initial) override
    {
        QDialog d(QApplication::activeWindow());
        d.setWindowTitle(title);
        auto *layout = new QVBoxLayout(&d);
        auto *cal = new QCalendarWidget(&d);
        cal->setFirstDayOfWeek(Qt::Monday);
        // An invalid date leaves the calendar's own default selection.
        if (initial.isValid())
            cal->setSelectedDate(initial);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
        buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&OK"));
        buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Odustani"));
        QObject::connect(buttons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
        // Activating a date (double-click or Enter) accepts the dialog just as OK does.
        QObject::connect(cal, &QCalendarWidget::activated, &d, &QDialog::accept);
        layout->addWidget(cal);
        layout->addWidget(buttons);
        if (d.exec() != QDialog::Accepted)
            return std::nullopt;
        return cal->selectedDate();
    }

    bool errorDialog(const QString &text) override
    {
        // Only Abort counts as true; OK, or any other way the box closes, returns false.
        QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text,
                        QMessageBox::Ok | QMessageBox::Abort, QApplication::activeWindow());
        return box.exec() == QMessageBox::Abort;
    }
};

QtPrompts g_qtPrompts;
// While this stays null, prompts() falls back to g_qtPrompts.
Prompts *g_prompts = nullptr;

}  // namespace

Prompts &prompts() { return g_prompts ? *g_prompts : g_qtPrompts; }

std::optional<QString> refusedSavePath(const FileDialogRequest &request, const QString &path)
{
    if (!request.existingFolderOnly)
        return std::nullopt;
    // The check covers only the folder: for "/x/y/a.txt" with /x/y missing, the reason names /x/y
    // in native separators.
    const QDir folder = QFileInfo(path).absoluteDir();
    if (folder.exists())
        return std::nullopt;
    return QStringLiteral("Folder \"%1\" ne postoji.").arg(QDir::toNativeSeparators(folder.path()));
}

// The pointer is stored as given: p must outlive its use, and nullptr brings back the Qt dialogs.
void setPrompts(Prompts *p) { g_prompts = p; }

QString errorDialogText(const QString &message)
{
    const QString nl = QStringLiteral("\n");
    return message + nl + nl + QStringLiteral("Press OK to ignore and risk data corruption.") + nl
        + QStringLiteral("Press Abort to kill the program.");
}

namespace dlg {

void info(const QString &text)
{
    prompts().message(QStringLiteral("Info"), text, Prompts::Icon::Information, QMessageBox::Ok);
}

void error(const QString &text)
{
    prompts().message(QStringLiteral("Greška"), text, Prompts::Icon::Warning, QMessageBox::Ok);
}

void showMessage(const QString &text) { prompts().message(QString(), text, Prompts::Icon::None, QMessageBox::Ok); }

bool confirm(const QString &caption, const QString &text, QMessageBox::StandardButtons buttons, Prompts::Icon icon)
{
    const auto answer = prompts().message(caption, text, icon, buttons);
    // Only Yes and OK count as consent; No, Cancel or any other button gives false.
    return answer == QMessageBox::Yes || answer == QMessageBox::Ok;
}

}  // namespace dlg

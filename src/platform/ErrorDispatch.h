// The one way errors go: an exception that leaves an event handler is caught here, what
// the failed action left uncommitted is rolled back, and the error dialog asks whether to
// go on (OK) or end the program (Abort). Its first line says what the failure left: the
// command not done and nothing changed, or what the command saved before it failed.
#pragma once

#include <QApplication>
#include <QString>
#include <functional>

class DbTransaction;

class Application : public QApplication
{
public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

namespace errors {
// The transaction of the program's database session (null: none): what a failed action
// left uncommitted is rolled back before the error dialog shows, and its commits tell
// whether the action saved anything before it failed.
void setTransaction(DbTransaction *transaction);
// What brings the window in step with the database after an action failed past a commit
// (the list in view filled again); true when there was a list to fill. It may throw.
void setResync(std::function<bool()> resync);
// What to close before the program ends by the error dialog's Abort (the main window
// closes its database, so that committed work is folded into the file).
void setBeforeAbort(std::function<void()> close);
// Runs a handler the way the event dispatch does: a failure is reported and the handler stops.
void guarded(const std::function<void()> &handler);

// The command the user started, as its error message names it, for as long as it runs.
// `notDone` says what a failure before the command's first commit leaves ("Uvoz nije
// izvršen i nijedan red nije upisan"), `saved` what a commit of it has made permanent
// ("Uvoz je izvršen i svi redovi su upisani"); a command that writes nothing has no `saved`.
// With one command inside another (a dialog's own command, a refill after the commit), the
// innermost one that has committed tells what was saved; where none has, the innermost
// one tells what was not done.
class Command
{
public:
    explicit Command(QString notDone, QString saved = QString());
    ~Command();
    Command(const Command &) = delete;
    Command &operator=(const Command &) = delete;

    const QString &notDone() const { return m_notDone; }
    const QString &saved() const { return m_saved; }
    quint64 commitsBefore() const { return m_commitsBefore; }
    const Command *outer() const { return m_outer; }

private:
    QString m_notDone;
    QString m_saved;
    quint64 m_commitsBefore;  // the session's commits when the command began
    int m_exceptionsBefore;  // exceptions on their way when it began
    const Command *m_outer;
};
}  // namespace errors

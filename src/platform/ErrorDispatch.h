// The one way errors go: an exception that leaves an event handler is caught here,
// what the failed action left uncommitted is rolled back, and the error dialog asks
// whether to go on (OK) or end the program (Abort).
#pragma once

#include <QApplication>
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
// left uncommitted is rolled back before the error dialog shows.
void setTransaction(DbTransaction *transaction);
// What to close before the program ends by the error dialog's Abort (the main window
// closes its database, so that committed work is folded into the file).
void setBeforeAbort(std::function<void()> close);
// Runs a handler the way the event dispatch does: a failure is reported and the handler stops.
void guarded(const std::function<void()> &handler);
// Reports an exception that already left a handler.
void report(const QString &message);
}  // namespace errors

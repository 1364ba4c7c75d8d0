#include "platform/ErrorDispatch.h"

#include "platform/Database.h"
#include "platform/Prompts.h"

#include <QThreadPool>
#include <cstdlib>
#include <exception>

namespace {
DbTransaction *g_transaction = nullptr;
std::function<void()> g_beforeAbort;
}  // namespace

namespace errors {

void setTransaction(DbTransaction *transaction) { g_transaction = transaction; }

void setBeforeAbort(std::function<void()> close) { g_beforeAbort = std::move(close); }

void report(const QString &message)
{
    if (g_transaction) {
        try {
            g_transaction->rollback();
        } catch (...) {
            // The rollback of a broken connection can fail too; the dialog still shows.
        }
    }
    if (prompts().errorDialog(errorDialogText(message))) {
        if (g_beforeAbort) {
            try {
                g_beforeAbort();
            } catch (...) {
            }
        }
        std::_Exit(EXIT_FAILURE);
    }
}

// Reports the exception being handled; called only from inside a catch block.
static void reportCurrent()
{
    try {
        throw;
    } catch (const std::exception &e) {
        report(QString::fromUtf8(e.what()));
    } catch (...) {
        report(QStringLiteral("Nepoznata greška."));
    }
}

void guarded(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (...) {
        reportCurrent();
    }
}

}  // namespace errors

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    // Qt's painting hands big fills to the global thread pool and waits for them. A pool
    // thread started when memory has run short fails to start (the paint then waits for
    // ever) or dies in its first allocation (std::terminate): one thread, started with
    // the first paint, is kept for the whole run. The program gives the pool no work.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    // Every event passes here: no allocation on the way.
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        errors::reportCurrent();
    }
    return false;
}

#include "platform/ErrorDispatch.h"

#include "platform/Database.h"
#include "platform/DbError.h"
#include "platform/ErrorMessage.h"
#include "platform/Prompts.h"

#include <QThreadPool>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <system_error>

namespace {

DbTransaction *g_transaction = nullptr;
std::function<bool()> g_resync;
std::function<void()> g_beforeAbort;
const errors::Command *g_command = nullptr;  // the innermost one running

// The words of the commands an exception has left on its way to the dispatch: the
// innermost one that had committed, else the innermost one.
struct Words
{
    QString notDone;
    QString saved;
    bool committed = false;
};
std::optional<Words> g_left;
int g_handlers = 0;  // handlers running, one inside another (a dialog's event loop)
quint64 g_commitsBeforeHandler = 0;  // the session's commits when the outermost one began

// What a failure says when no command names itself (static data: no allocation).
QString notDoneByDefault() { return QStringLiteral("Radnja nije izvršena i ništa nije promenjeno"); }
QString savedByDefault() { return QStringLiteral("Izmene su upisane u bazu"); }

quint64 commits() { return g_transaction ? g_transaction->commits() : 0; }

// The time a handler runs; the outermost one notes where the session's commits stand.
class Handler
{
public:
    Handler()
    {
        if (g_handlers++ == 0) {
            g_commitsBeforeHandler = commits();
            g_left.reset();
        }
    }
    ~Handler() { --g_handlers; }
    Handler(const Handler &) = delete;
    Handler &operator=(const Handler &) = delete;
};

// The exception being handled, as its message tells it: the database's texts and the C++
// library's are an engine's; every other runtime_error of the program carries a sentence
// of its own (a cell that does not convert, a file that cannot be written). Called only
// from inside a catch block.
errors::Failure currentFailure()
{
    try {
        throw;
    } catch (const DbError &e) {
        return {QString::fromUtf8(e.what()), true};
    } catch (const std::system_error &e) {
        return {QString::fromLocal8Bit(e.what()), true};
    } catch (const std::runtime_error &e) {
        return {QString::fromUtf8(e.what()), false};
    } catch (const std::exception &e) {
        return {QString::fromUtf8(e.what()), true};
    } catch (...) {
        return {QStringLiteral("Nepoznata greška."), false};
    }
}

// The message of a failure that came after a commit: what was saved, the failure, and
// whether the list in view shows the database again.
QString afterCommit(const QString &saved, const errors::Failure &failure)
{
    QString line = errors::sentence(saved + QStringLiteral("; greška posle upisa"), failure);
    if (!g_resync)
        return line;
    try {
        if (g_resync())
            line += QStringLiteral(" Lista je ponovo učitana.");
    } catch (...) {
        line += u' ' + errors::sentence(QStringLiteral("Lista nije mogla biti ponovo učitana"), currentFailure());
    }
    return line;
}

// Copies of shared texts only: it runs in a destructor while an exception is on its way.
Words wordsOf(const errors::Command &c)
{
    return {c.notDone(), c.saved().isEmpty() ? savedByDefault() : c.saved(), commits() != c.commitsBefore()};
}

// The words of the failure: of the innermost command that committed, else of the
// innermost command; the commands the exception has left come before those still running
// (a failure inside a dialog's event loop).
Words failedCommand()
{
    std::optional<Words> innermost = g_left;
    for (const errors::Command *c = g_command; c && !(innermost && innermost->committed); c = c->outer()) {
        const Words w = wordsOf(*c);
        if (!innermost || w.committed)
            innermost = w;
    }
    if (innermost)
        return *innermost;
    return {notDoneByDefault(), savedByDefault(), commits() != g_commitsBeforeHandler};
}

// The error dialog's first line.
QString firstLine(const errors::Failure &failure)
{
    const Words w = failedCommand();
    g_left.reset();
    if (w.committed)
        return afterCommit(w.saved, failure);
    if (!failure.engine)
        return failure.text;
    return errors::sentence(w.notDone, failure);
}

// Reports the exception being handled; called only from inside a catch block.
void reportCurrent()
{
    if (g_transaction) {
        try {
            g_transaction->rollback();
        } catch (...) {
            // The rollback of a broken connection can fail too; the dialog still shows.
        }
    }
    bool abort = false;
    try {
        abort = prompts().errorDialog(errorDialogText(firstLine(currentFailure())));
    } catch (...) {
        // Not even the message found memory: the program goes on, as after OK.
        std::fputs("Poruka o grešci nije mogla da se prikaže.\n", stderr);
    }
    if (abort) {
        if (g_beforeAbort) {
            try {
                g_beforeAbort();
            } catch (...) {
            }
        }
        std::_Exit(EXIT_FAILURE);
    }
}

}  // namespace

namespace errors {

void setTransaction(DbTransaction *transaction) { g_transaction = transaction; }

void setResync(std::function<bool()> resync) { g_resync = std::move(resync); }

void setBeforeAbort(std::function<void()> close) { g_beforeAbort = std::move(close); }

void guarded(const std::function<void()> &handler)
{
    const Handler running;
    try {
        handler();
    } catch (...) {
        reportCurrent();
    }
}

Command::Command(QString notDone, QString saved)
    : m_notDone(std::move(notDone)), m_saved(std::move(saved)), m_commitsBefore(commits()),
      m_exceptionsBefore(std::uncaught_exceptions()), m_outer(g_command)
{
    g_command = this;
    g_left.reset();  // a failure caught on its way, not by the dispatch, is over
}

Command::~Command()
{
    g_command = m_outer;
    if (std::uncaught_exceptions() == m_exceptionsBefore)
        return;
    // Left by an exception: its words wait for the dispatch.
    const Words w = wordsOf(*this);
    if (!g_left || (w.committed && !g_left->committed))
        g_left = w;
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
    const Handler running;
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportCurrent();
    }
    return false;
}

/*
 * Turns SIGTERM and SIGHUP into a Qt signal. The handler writes the signal number as one byte into
 * a socket pair, and a notifier on the other end reads it on the event loop.
 */
#include "platform/QuitSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int g_fds[2] = {-1, -1};  // [0] written by the handler, [1] read on the event loop
constexpr int kSignals[] = {SIGTERM, SIGHUP};

void onSignal(int signalNumber)
{
    // write() may change errno, and the handler can interrupt any code that is about to read it.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t n = ::write(g_fds[0], &byte, 1);
    errno = saved;
}

void setHandler(int signalNumber, void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // With SA_RESTART, system calls the signal interrupts are resumed rather than failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(signalNumber, &action, nullptr);
}
}  // namespace

QuitSignals::QuitSignals(QObject *parent) : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_fds) != 0) {
        g_fds[0] = g_fds[1] = -1;
        return;  // the signals keep their default action
    }
    m_notifier = new QSocketNotifier(g_fds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { readSignal(); });
    for (int s : kSignals)
        setHandler(s, onSignal);
}

QuitSignals::~QuitSignals()
{
    // With no notifier the constructor failed, so no handler or socket needs to be undone.
    if (!m_notifier)
        return;
    // Handlers are reset before the sockets close, so a late signal finds no descriptor being
    // closed.
    for (int s : kSignals)
        setHandler(s, SIG_DFL);
    delete m_notifier;
    ::close(g_fds[0]);
    ::close(g_fds[1]);
    g_fds[0] = g_fds[1] = -1;
}

void QuitSignals::readSignal()
{
    unsigned char byte = 0;
    // One byte is read per activation; several signals leave several bytes and produce several
    // emissions.
    if (::read(g_fds[1], &byte, 1) == 1)
        emit received(byte);
}

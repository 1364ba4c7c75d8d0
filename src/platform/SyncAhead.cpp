#include "platform/SyncAhead.h"

#include "platform/WholeFile.h"

#include <cerrno>
#include <cstring>
#include <linux/aio_abi.h>
#include <mutex>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace {

// The kernel's contexts once made are kept for the next file: making one is cheap, but
// giving one back waits for the kernel's grace period, tens of milliseconds.
std::mutex g_poolMutex;
std::vector<aio_context_t> g_pool;

aio_context_t takeContext()
{
    {
        const std::lock_guard lock(g_poolMutex);
        if (!g_pool.empty()) {
            const aio_context_t context = g_pool.back();
            g_pool.pop_back();
            return context;
        }
    }
    aio_context_t context = 0;
    // None (none left, or no such calls): no sync ahead.
    return ::syscall(SYS_io_setup, 1, &context) == 0 ? context : 0;
}

void giveBack(aio_context_t context)
{
    const std::lock_guard lock(g_poolMutex);
    g_pool.push_back(context);
}

}  // namespace

SyncAhead::SyncAhead(int fd, bool here) : m_fd(fd), m_here(here)
{
    if (!m_here)
        m_context = takeContext();
}

SyncAhead::~SyncAhead() { finish(); }

void SyncAhead::request()
{
    if (m_here) {
        if (fileSystemCalls().fsync(m_fd) != 0 && !m_error)
            m_error = errno;
        return;
    }
    if (!m_context)
        return;
    collect(false);
    if (m_running)
        return;
    iocb sync;
    std::memset(&sync, 0, sizeof sync);
    sync.aio_lio_opcode = IOCB_CMD_FDSYNC;
    sync.aio_fildes = __u32(m_fd);
    iocb *list[] = {&sync};  // the kernel copies it
    // A file system that cannot sync so refuses here: the file's own sync does it all.
    m_running = ::syscall(SYS_io_submit, m_context, 1, list) == 1;
}

int SyncAhead::finish()
{
    if (m_context) {
        collect(true);
        if (m_running)
            ::syscall(SYS_io_destroy, m_context);  // waits for the sync it could not collect
        else
            giveBack(m_context);
        m_context = 0;
    }
    return m_error;
}

void SyncAhead::collect(bool wait)
{
    if (!m_running)
        return;
    io_event done;
    long n;
    // When the kernel will not say (it does not fail with a valid context), the sync is
    // taken as running: finish() then ends the context, which waits for it.
    do
        n = ::syscall(SYS_io_getevents, m_context, wait ? 1 : 0, 1, &done, nullptr);
    while (n < 0 && errno == EINTR);
    if (n == 1) {
        m_running = false;
        if (done.res < 0 && !m_error)
            m_error = int(-done.res);
    }
}

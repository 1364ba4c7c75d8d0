#include "TmpfsMount.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray g_namespaceRefused;  // why no namespace of its own was taken

bool writeFile(const char *path, QByteArrayView text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.data(), size_t(text.size())) == ssize_t(text.size());
    const int error = errno;
    ::close(fd);
    errno = error;
    return written;
}

// Enters a user and mount namespace of its own with the user's own ids mapped, keeping
// of the namespace's capabilities only the right to mount. Returns the step that failed
// and the system's reason, empty when it is done.
QByteArray takeOwnMountNamespace(uid_t uid, gid_t gid)
{
    const auto failed = [](const char *step) { return QByteArray(step) + ": " + std::strerror(errno); };
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return failed("unshare");
    if (!writeFile("/proc/self/uid_map", QByteArray::number(uid) + ' ' + QByteArray::number(uid) + " 1"))
        return failed("uid_map");
    if (!writeFile("/proc/self/setgroups", "deny"))
        return failed("setgroups");
    if (!writeFile("/proc/self/gid_map", QByteArray::number(gid) + ' ' + QByteArray::number(gid) + " 1"))
        return failed("gid_map");
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    data[CAP_TO_INDEX(CAP_SYS_ADMIN)].effective = data[CAP_TO_INDEX(CAP_SYS_ADMIN)].permitted =
        CAP_TO_MASK(CAP_SYS_ADMIN);
    if (::syscall(SYS_capset, &header, data) != 0)
        return failed("capset");
    return {};
}

// A user other than root may mount a tmpfs in a user and mount namespace of its own. The
// program enters one before main(), while it has a single thread (the call requires it).
// Inside, the user keeps its own ids, so that files are owned and checked as outside. A
// child tries first: a system that refuses a step half-way (the ids left unmapped) would
// leave the program unable to create a file; the program then goes on as it is.
bool enterOwnMountNamespace()
{
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (uid == 0)
        return false;
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        return false;
    const pid_t child = ::fork();
    if (child == 0) {
        const QByteArray why = takeOwnMountNamespace(uid, gid);
        [[maybe_unused]] const ssize_t n = ::write(pipe[1], why.constData(), size_t(why.size()));
        ::_exit(why.isEmpty() ? 0 : 1);
    }
    ::close(pipe[1]);
    char why[256];
    const ssize_t n = child > 0 ? ::read(pipe[0], why, sizeof why) : 0;
    ::close(pipe[0]);
    int status = 0;
    const bool tried = child > 0 && ::waitpid(child, &status, 0) == child;
    if (!tried || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        g_namespaceRefused = n > 0 ? QByteArray(why, n) : QByteArray("the trial did not end");
        return false;
    }
    const QByteArray failed = takeOwnMountNamespace(uid, gid);
    if (failed.isEmpty())
        return true;
    std::fprintf(stderr, "A user and mount namespace of its own, taken half: %s\n", failed.constData());
    std::_Exit(EXIT_FAILURE);
}

[[maybe_unused]] const bool g_ownMountNamespace = enterOwnMountNamespace();

}  // namespace

TmpfsMount::TmpfsMount(qint64 bytes)
{
    const QByteArray where = QFile::encodeName(m_dir.path());
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
    m_mounted = ::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) == 0;
    if (m_mounted)
        return;
    m_why = QStringLiteral("tmpfs cannot be mounted here: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    if (!g_namespaceRefused.isEmpty())
        m_why += QStringLiteral(" (a user and mount namespace of its own was refused: %1)")
                     .arg(QString::fromLocal8Bit(g_namespaceRefused));
}

TmpfsMount::~TmpfsMount()
{
    if (m_mounted)
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

void TmpfsMount::fill() const
{
    const int fd = ::open(QFile::encodeName(file(QStringLiteral("filler"))).constData(),
                          O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const QByteArray block(4096, 'x');
    for (qsizetype size = block.size(); size > 0; size /= 2)
        while (::write(fd, block.constData(), size_t(size)) == size) {
        }
    ::close(fd);
}

#include "platform/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const FileSystemCalls kSystemCalls{
    [](int fd, const void *buf, size_t count) { return ::write(fd, buf, count); },
    [](int fd, const void *buf, size_t count, off_t offset) { return ::pwrite(fd, buf, count, offset); },
    [](int fd) { return ::fsync(fd); },
    [](int fd) { return ::close(fd); },
    [](const char *from, const char *to) { return ::rename(from, to); },
};
const FileSystemCalls *g_calls = nullptr;

QList<QByteArray> g_programFiles;

bool sameFile(const struct stat &a, const struct stat &b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

QByteArray folderOf(const QByteArray &path) { return path.left(path.lastIndexOf('/') + 1); }

QByteArray nameOf(const QByteArray &path) { return path.mid(path.lastIndexOf('/') + 1); }

// The name of the program's own file that `target` is, or nothing: the same device and
// inode, or, for one that is not there yet (Opcije.ini before the program first ends),
// the same name in the same folder.
QString programFileAt(const QByteArray &target)
{
    struct stat file, folder;
    const bool exists = ::stat(target.constData(), &file) == 0;
    const bool folderFound = !exists && ::stat((folderOf(target) + '.').constData(), &folder) == 0;
    for (const QByteArray &path : g_programFiles) {
        struct stat own;
        const bool same = ::stat(path.constData(), &own) == 0 ? exists && sameFile(own, file)
                                                              : folderFound && nameOf(path) == nameOf(target)
                && ::stat((folderOf(path) + '.').constData(), &own) == 0 && sameFile(own, folder);
        if (same)
            return QFile::decodeName(nameOf(path));
    }
    return {};
}

// The file a name stands for: the end of a symbolic link's chain (also when it does not
// exist yet), otherwise the name itself.
QString resolvedTarget(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!info.isSymLink())
        return fileName;
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

// Writes every byte through `call` (given the bytes left and how many are done), again
// after an interrupted call; 0, or the error that stopped it.
template <typename Call>
int writeAll(QByteArrayView bytes, Call call)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = call(bytes.data() + done, size_t(bytes.size() - done), done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        done += n;
    }
    return 0;
}

}  // namespace

FileWriteError::FileWriteError(const QString &fileName, const QString &reason)
    : std::runtime_error(QStringLiteral("%1: %2").arg(fileName, reason).toStdString()), m_fileName(fileName),
      m_reason(reason)
{}

const FileSystemCalls &fileSystemCalls() { return g_calls ? *g_calls : kSystemCalls; }

void setFileSystemCalls(const FileSystemCalls *calls) { g_calls = calls; }

void setProgramFiles(const QStringList &paths)
{
    g_programFiles.clear();
    for (const QString &path : paths)
        g_programFiles.append(QFile::encodeName(path));
}

WholeFile::WholeFile(const QString &fileName, Target target)
    : m_fileName(fileName), m_target(QFile::encodeName(resolvedTarget(fileName)))
{
    struct stat old;
    const bool exists = ::stat(m_target.constData(), &old) == 0;
    if (target == Target::NamedByUser) {
        const QString own = programFileAt(m_target);
        if (!own.isEmpty())
            throw FileWriteError(fileName,
                                 QStringLiteral("to je fajl samog programa (%1) i ne sme da se prepiše").arg(own));
    }
    if (exists) {
        // The rename would replace a file that may not be written (read-only, a program
        // that runs) all the same: it is refused as writing into it would be.
        if (::faccessat(AT_FDCWD, m_target.constData(), W_OK, AT_EACCESS) != 0)
            fail(errno);
    }
    // A short name in the target's folder, which fits wherever the target's name fits.
    const QByteArray folder = folderOf(m_target);
    auto *random = QRandomGenerator::global();
    for (int attempt = 0; m_fd < 0; ++attempt) {
        m_temp = folder + ".torvela-" + QByteArray::number(random->generate() & 0xFFFFFF, 36);
        // 0666 before the umask, as a new file gets; an existing file's mode comes below.
        m_fd = ::open(m_temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0 && (errno != EEXIST || attempt == 100)) {
            const int error = errno;
            m_temp.clear();  // nothing was created
            fail(error);
        }
    }
    // Best effort, as a file system without modes (a FAT stick, a share) refuses it.
    if (exists)
        (void)::fchmod(m_fd, old.st_mode & 07777);
}

WholeFile::~WholeFile() { discard(); }

void WholeFile::discard()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temp.isEmpty())
        ::unlink(m_temp.constData());
    m_temp.clear();
}

void WholeFile::fail(int error)
{
    discard();
    throw FileWriteError(m_fileName, qt_error_string(error));
}

void WholeFile::write(QByteArrayView bytes)
{
    const FileSystemCalls &calls = fileSystemCalls();
    if (const int error = writeAll(bytes, [&](const char *p, size_t n, qint64) { return calls.write(m_fd, p, n); }))
        fail(error);
}

void WholeFile::writeAt(qint64 offset, QByteArrayView bytes)
{
    const FileSystemCalls &calls = fileSystemCalls();
    if (const int error = writeAll(bytes, [&](const char *p, size_t n, qint64 done) {
            return calls.pwrite(m_fd, p, n, off_t(offset + done));
        }))
        fail(error);
}

void WholeFile::commit()
{
    const FileSystemCalls &calls = fileSystemCalls();
    if (calls.fsync(m_fd) != 0)
        fail(errno);
    const int fd = m_fd;
    m_fd = -1;  // closed below whatever close() says
    if (calls.close(fd) != 0)
        fail(errno);
    if (calls.rename(m_temp.constData(), m_target.constData()) != 0)
        fail(errno);
    m_temp.clear();
    // The new name on the disk too, so that a power cut cannot bring the old file back.
    // The file is in place already: a folder that cannot be synced changes nothing.
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(m_target)).absolutePath());
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        (void)::fsync(dir);
        ::close(dir);
    }
}

void writeWholeFile(const QString &fileName, QByteArrayView contents, WholeFile::Target target)
{
    WholeFile file(fileName, target);
    file.write(contents);
    file.commit();
}

// A file written whole or not at all. The bytes go into a temporary file beside the
// target; only when every write, the sync and the close have succeeded does the temporary
// file take the target's place. Anything that fails leaves the old file as it was and
// throws FileWriteError with the system's own reason. An existing target that may not be
// written is refused, and so is one of the program's own files (setProgramFiles) where
// the user named the file.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>
#include <sys/types.h>

class FileWriteError : public std::runtime_error
{
public:
    // The message is "fileName: reason".
    FileWriteError(const QString &fileName, const QString &reason);
    const QString &fileName() const { return m_fileName; }
    // The system's text for the failure ("No space left on device").
    const QString &reason() const { return m_reason; }

private:
    QString m_fileName;
    QString m_reason;
};

class WholeFile
{
public:
    // A file the user named, or one of the program's own files written on purpose (the
    // settings).
    enum class Target { NamedByUser, ProgramFile };

    // Creates the temporary file; an existing target lends it its permissions, a new one
    // gets the usual ones (0666 less the umask). A symbolic link is followed: the file it
    // points to is replaced, the link stays.
    explicit WholeFile(const QString &fileName, Target target = Target::NamedByUser);
    // Without commit() the temporary file is removed and the target stays as it was.
    ~WholeFile();
    WholeFile(const WholeFile &) = delete;
    WholeFile &operator=(const WholeFile &) = delete;

    void write(QByteArrayView bytes);
    // Writes over bytes written before, from `offset` (counted from the file's start).
    void writeAt(qint64 offset, QByteArrayView bytes);
    // Syncs and closes the temporary file, then renames it over the target.
    void commit();

private:
    [[noreturn]] void fail(int error);
    void discard();

    QString m_fileName;  // as given, for messages
    QByteArray m_target;
    QByteArray m_temp;
    int m_fd = -1;
};

// Replaces fileName with exactly these bytes.
void writeWholeFile(const QString &fileName, QByteArrayView contents,
                    WholeFile::Target target = WholeFile::Target::NamedByUser);

// The program's own files: its database with the files beside it, its settings, its
// executable, templates and manual. A file the user named is refused when it is one of
// them, whatever name or link reaches it (the same device and inode; for one not there
// yet, the same name in the same folder). Set on the window's thread, where files are
// written.
void setProgramFiles(const QStringList &paths);

// The system calls the writer makes, so that a test can make one of them fail. Each has
// the system call's signature and sets errno when it fails.
struct FileSystemCalls
{
    std::function<ssize_t(int fd, const void *buf, size_t count)> write;
    std::function<ssize_t(int fd, const void *buf, size_t count, off_t offset)> pwrite;
    std::function<int(int fd)> fsync;
    std::function<int(int fd)> close;
    std::function<int(const char *from, const char *to)> rename;
};
// The calls in use: the system's own unless a test installed others.
const FileSystemCalls &fileSystemCalls();
// Installs calls (not owned); nullptr restores the system's own.
void setFileSystemCalls(const FileSystemCalls *calls);

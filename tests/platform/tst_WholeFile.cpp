// Files written whole or not at all: a failure anywhere on the way leaves the old file.
#include "platform/WholeFile.h"

#include "TmpfsMount.h"
#include "WithoutOverride.h"

#include <QtTest>
#include <cerrno>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every failed write must leave this content in place. Other tests also use it as the old file.
const QByteArray kOld = "[Program]\nActivePage=2\nWidth=900\n";

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as the marker <missing>, which no expected content
    // equals, so a comparison with it fails visibly.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The old file, as another program wrote it.
bool writeOld(const QString &path)
{
    QFile f(path);
    // Returns true only when the whole content was written.
    return f.open(QIODevice::WriteOnly) && f.write(kOld) == kOld.size();
}

// The error of a write that had to fail; nothing when it was reported as done.
std::optional<FileWriteError> failureOf(const std::function<void()> &write)
{
    // On failure it returns a copy of the caught error, so the error can be checked after the
    // call. Any other exception passes through.
    try {
        write();
    } catch (const FileWriteError &e) {
        return e;
    }
    return std::nullopt;
}

mode_t modeOf(const QString &path)
{
    struct stat st;
    // Only the permission bits are kept, including the set-id and sticky bits. When stat fails the
    // result is 0, which no expected mode equals.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Installs calls in which one of the writer's system calls fails.
class FailingCalls
{
public:
    // call: "write" fails at its n-th use ("partial write": the n-th use writes half its
    // bytes, the next one fails), "pwrite", "fsync" at its n-th use, "close" (after
    // closing) or "rename".
    FailingCalls(const QString &call, int n, int error) : m_calls(fileSystemCalls())
    {
        // This is a copy of the calls in force. Every use that is not made to fail passes through
        // it, so only the chosen call ever fails.
        const FileSystemCalls system = m_calls;
        if (call == "write" || call == "partial write") {
            const bool partial = call == "partial write";
            // Uses are counted in m_writes. With n = 2 and partial, use 2 writes half its bytes
            // and reports that count, use 3 fails, and later uses go through.
            m_calls.write = [=, this](int fd, const void *buf, size_t count) -> ssize_t {
                ++m_writes;
                if (partial && m_writes == n)
                    return system.write(fd, buf, count / 2);
                if (m_writes == n + (partial ? 1 : 0)) {
                    errno = error;
                    return -1;
                }
                return system.write(fd, buf, count);
            };
        } else if (call == "pwrite") {
            // This fails on every use; n is not looked at.
            m_calls.pwrite = [=](int, const void *, size_t, off_t) -> ssize_t {
                errno = error;
                return -1;
            };
        } else if (call == "fsync") {
            m_calls.fsync = [=, this](int fd) {
                if (++m_fsyncs != n)
                    return system.fsync(fd);
                errno = error;
                return -1;
            };
        } else if (call == "close") {
            // The descriptor is closed for real, and only then is failure reported, so the writer
            // sees a failed close without a descriptor left open.
            m_calls.close = [=](int fd) {
                system.close(fd);
                errno = error;
                return -1;
            };
        } else if (call == "rename") {
            m_calls.rename = [=](const char *, const char *) {
                errno = error;
                return -1;
            };
        }
        // The lambdas use this object's counters, so it must outlive every write it affects. The
        // destructor puts the default calls back.
        setFileSystemCalls(&m_calls);
    }
    ~FailingCalls() { setFileSystemCalls(nullptr); }

private:
    FileSystemCalls m_calls;
    int m_writes = 0;
    int m_fsyncs = 0;
};

}  // namespace

class TestWholeFile : public QObject
{
    Q_OBJECT
private slots:
    void failureLeavesTheOldFile_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("blockSize");  // of each of the three writes
        // big is 6 << 20, so each block is 6 MiB and the three writes make 18 MiB. The file is
        // then synced while it is still being written.
        const int small = 5000, big = 6 << 20;
        QTest::newRow("first write") << "write" << 1 << ENOSPC << "No space left on device" << small;
        QTest::newRow("third write") << "write" << 3 << ENOSPC << "No space left on device" << small;
        // With n = 2, the second write is short, and the third, which would carry the remainder,
        // fails.
        QTest::newRow("short write, then full") << "partial write" << 2 << ENOSPC << "No space left on device" << small;
        QTest::newRow("quota") << "write" << 2 << EDQUOT << "Disk quota exceeded" << small;
        // Headers written over the room left for them once the rest is written.
        QTest::newRow("write over earlier bytes") << "pwrite" << 1 << EIO << "Input/output error" << small;
        QTest::newRow("sync") << "fsync" << 1 << EIO << "Input/output error" << small;
        // A big file, written in steps of megabytes.
        QTest::newRow("sync while written") << "fsync" << 1 << EIO << "Input/output error" << big;
        QTest::newRow("close") << "close" << 1 << ENOSPC << "No space left on device" << small;
        QTest::newRow("rename") << "rename" << 1 << EACCES << "Permission denied" << small;
    }
    void failureLeavesTheOldFile()
    {
        QFETCH(QString, call);
        QFETCH(int, n);
        QFETCH(int, error);
        QFETCH(int, blockSize);
        QTemporaryDir dir;
        const QString path = dir.filePath("Opcije.ini");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(kOld);
        }
        // The mode is set to 0640, so the checks after the failure also prove that the old file's
        // mode was not changed.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));

        FailingCalls failing(call, n, error);
        try {
            WholeFile f(path);
            for (int i = 0; i < 3; ++i)
                f.write(QByteArray(blockSize, 'a' + i));
            // writeAt goes back over bytes already written, the step the pwrite row makes fail.
            f.writeAt(0, "head");
            f.commit();
            QFAIL("the write was reported as done");
        } catch (const FileWriteError &e) {
            QTEST(e.reason(), "reason");
            QCOMPARE(e.fileName(), path);
            QVERIFY(QString::fromStdString(e.what()).contains(path));
        }
        // Whatever failed, the old content and mode must remain, and no temporary or hidden file
        // may be left beside it.
        QCOMPARE(readAll(path), kOld);
        QCOMPARE(modeOf(path), mode_t(0640));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Opcije.ini"});
    }

    void unfinishedWriteLeavesNoTrace()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("nalozi.txt");
        {
            WholeFile f(path);
            f.write("half of it");
        }  // an export refused half-way ends without commit()
        // Destroying a WholeFile without commit() must neither create the target nor leave
        // anything else in the folder.
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    void replacesTheFile()
    {
        QTemporaryDir dir;
        // The expected 0644 is 0666 masked by 022. The mask is put back right after the write, so
        // later tests are unaffected.
        const mode_t oldMask = ::umask(022);
        const QString path = dir.filePath("nova.txt");
        writeWholeFile(path, "prvi");
        ::umask(oldMask);
        QCOMPARE(readAll(path), QByteArray("prvi"));
        QCOMPARE(modeOf(path), mode_t(0644));

        // A replaced file keeps the mode it had, so the 0600 set here must survive the next write.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        writeWholeFile(path, "drugi");
        QCOMPARE(readAll(path), QByteArray("drugi"));
        QCOMPARE(modeOf(path), mode_t(0600));

        // Through a link the file it points to is replaced and the link stays.
        const QString link = dir.filePath("veza.txt");
        QVERIFY(QFile::link(path, link));
        // Writing through the symbolic link must change the file it points to and leave the link
        // itself a link.
        writeWholeFile(link, "treci");
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readAll(path), QByteArray("treci"));

        // Empty content still replaces the file, leaving it empty rather than untouched.
        writeWholeFile(path, "");
        QCOMPARE(readAll(path), QByteArray());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"nova.txt", "veza.txt"}));
    }

    // A name as long as a folder takes one, for a new file and over an existing one.
    void longNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exists");
        // Here 251 n's plus .txt make 255 bytes, the limit checked below as the longest name.
        const QString ascii = QString(251, 'n') + ".txt";
        const QString utf8 = QString(125, QChar(0x10D)) + "x.txt";  // "č" takes two bytes
        QTest::newRow("new, 255 bytes") << ascii << false;
        QTest::newRow("existing, 255 bytes") << ascii << true;
        // Dropping five characters gives 250 bytes, a name just below the limit.
        QTest::newRow("existing, 250 bytes") << ascii.sliced(5) << true;
        // 125 two-byte letters plus x.txt make 255 bytes from only 130 characters.
        QTest::newRow("new, 255 bytes of UTF-8") << utf8 << false;
    }
    void longNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, exists);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        // This guards the byte counts above, since the length that matters is the encoded bytes,
        // not the characters.
        QVERIFY(QFile::encodeName(name).size() >= 250);
        if (exists)
            QVERIFY(writeOld(path));
        const std::optional<FileWriteError> e = failureOf([&] { writeWholeFile(path, "novi"); });
        QVERIFY2(!e, e ? e->what() : "");
        QCOMPARE(readAll(path), QByteArray("novi"));
        // The folder must hold only the target, so nothing was left under another name.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }

    // An existing file that may not be written is refused with the system's reason, as
    // writing into it would be, also through a link; it stays as it was.
    void readOnlyTarget_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("the file") << "nalozi.txt";
        QTest::newRow("through a link") << "veza.txt";
    }
    void readOnlyTarget()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = dir.filePath("nalozi.txt");
        QVERIFY(writeOld(path));
        QVERIFY(QFile::link(path, dir.filePath("veza.txt")));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const QString target = dir.filePath(name);
        // The write runs only while the WithoutOverride object exists, and that object ends with
        // the lambda.
        const std::optional<FileWriteError> e = [&] {
            const WithoutOverride user;
            return failureOf([&] { writeWholeFile(target, "novi"); });
        }();
        QVERIFY2(e, "the write was reported as done");
        // The reason is the system's text for EACCES. The file name is the one passed in, which is
        // the link's name when writing through it.
        QCOMPARE(e->reason(), QString("Permission denied"));
        QCOMPARE(e->fileName(), target);
        QCOMPARE(readAll(path), kOld);
        QCOMPARE(modeOf(path), mode_t(0444));
        // Even with QDir::System added to the filters, the list must show only the file and the
        // link.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 (QStringList{"nalozi.txt", "veza.txt"}));
    }

    // A file the user names is refused where it is one of the program's own, whatever
    // reaches it; the program still writes its own file.
    void programFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("own");
        // Each row reaches baza.db, or the missing Opcije.ini, by a different path: a plain name,
        // .. segments, a symbolic link to the file or to its folder, or a hard link.
        QTest::newRow("its name") << "baza.db"
                                  << "baza.db";
        QTest::newRow("another spelling") << "fascikla/.././baza.db"
                                          << "baza.db";
        QTest::newRow("a link") << "veza.xls"
                                << "baza.db";
        QTest::newRow("a link to its folder") << "prečica/baza.db"
                                              << "baza.db";
        QTest::newRow("a hard link") << "kopija.xls"
                                     << "baza.db";
        // A program file need not exist to be refused.
        QTest::newRow("one not there yet") << "fascikla/../Opcije.ini"
                                           << "Opcije.ini";
        QTest::newRow("one not there yet, through a link") << "prečica/Opcije.ini"
                                                           << "Opcije.ini";
    }
    void programFiles()
    {
        QFETCH(QString, name);
        QFETCH(QString, own);
        QTemporaryDir dir;
        const QString baza = dir.filePath("baza.db");
        QVERIFY(writeOld(baza));
        QVERIFY(QDir(dir.path()).mkdir("fascikla"));
        QVERIFY(QFile::link(baza, dir.filePath("veza.xls")));
        QVERIFY(QFile::link(dir.path(), dir.filePath("prečica")));
        QCOMPARE(::link(QFile::encodeName(baza).constData(), QFile::encodeName(dir.filePath("kopija.xls")).constData()),
                 0);
        setProgramFiles({dir.filePath("Opcije.ini"), baza});
        // The guard clears the program file list even when a check fails and returns early, so
        // other tests are not affected.
        const auto reset = qScopeGuard([] { setProgramFiles({}); });
        const QString target = dir.filePath(name);
        const std::optional<FileWriteError> e = failureOf([&] { writeWholeFile(target, "novi"); });
        QVERIFY2(e, "the write was reported as done");
        QCOMPARE(e->fileName(), target);
        // The reason names the program file as registered, not the path the user gave.
        QCOMPARE(e->reason(), QString("to je fajl samog programa (%1) i ne sme da se prepiše").arg(own));
        QCOMPARE(readAll(baza), kOld);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 (QStringList{"baza.db", "kopija.xls", "veza.xls"}));

        // Target::ProgramFile lets the program write the very path that a user write was just
        // refused for.
        writeWholeFile(target, "svoj", WholeFile::Target::ProgramFile);
        QCOMPARE(readAll(target), QByteArray("svoj"));
    }

    void fullDisk()
    {
        // This is a 64 KiB tmpfs of the test's own. Where it cannot be mounted, the test is
        // skipped with the reason given.
        TmpfsMount disk(64 * 1024);
        if (!disk.mounted())
            QSKIP(qPrintable(disk.why()));
        const QString path = disk.file("Opcije.ini");
        writeWholeFile(path, kOld);
        // Once the disk is filled, even 421 bytes cannot be written.
        disk.fill();
        try {
            writeWholeFile(path, QByteArray(421, 'x'));
            QFAIL("the write was reported as done");
        } catch (const FileWriteError &e) {
            QCOMPARE(e.reason(), QString("No space left on device"));
        }
        QCOMPARE(readAll(path), kOld);
        // The list is sorted without regard to case, so filler comes before Opcije.ini, and no
        // temporary file may remain.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase),
                 (QStringList{"filler", "Opcije.ini"}));
    }
};

QTEST_MAIN(TestWholeFile)
#include "tst_WholeFile.moc"

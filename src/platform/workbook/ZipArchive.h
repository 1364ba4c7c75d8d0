// The zip container of an .xlsx workbook (libzip): its small parts read whole, and a
// large one inflated piece by piece on a thread of its own while the caller works on the
// pieces already there.
#pragma once

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

struct zip;

namespace workbook {

class ZipArchive
{
public:
    // Failures throw WorkbookError naming the file.
    explicit ZipArchive(const QString &fileName);
    ~ZipArchive();
    ZipArchive(const ZipArchive &) = delete;
    ZipArchive &operator=(const ZipArchive &) = delete;

    bool has(const QString &part) const;
    // A small part, whole; one that inflates to more than kLargestWholePart is refused.
    QByteArray read(const QString &part) const;
    static constexpr quint64 kLargestWholePart = 16 << 20;

    const QString &fileName() const { return m_fileName; }
    zip *handle() const { return m_zip; }

private:
    QString m_fileName;
    zip *m_zip = nullptr;
};

// Inflates one part of an archive in pieces of `pieceSize` bytes on a thread of its own,
// at most a few pieces ahead of the reader. The archive is not to be used otherwise while
// the stream lives. Destroying the stream stops the thread, also before the part's end.
class ZipPartStream
{
public:
    ZipPartStream(const ZipArchive &archive, const QString &part, qsizetype pieceSize = 1 << 20);
    ~ZipPartStream();
    ZipPartStream(const ZipPartStream &) = delete;
    ZipPartStream &operator=(const ZipPartStream &) = delete;

    // Appends the next piece to `buffer`; false once the whole part has been given. A
    // damaged part throws WorkbookError.
    bool appendNext(QByteArray &buffer);

private:
    void inflate(const ZipArchive &archive, const QByteArray &part);

    const qsizetype m_pieceSize;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<QByteArray> m_ready;  // inflated, not yet taken
    std::vector<QByteArray> m_spare;  // taken pieces, for the thread to fill again
    bool m_finished = false;  // the thread has put its last piece
    bool m_stop = false;  // the reader has gone
    std::exception_ptr m_error;
    std::thread m_thread;
};

}  // namespace workbook

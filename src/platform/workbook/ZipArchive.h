// The zip container of an .xlsx workbook (libzip): its small parts read whole, and a
// large one inflated piece by piece on a thread of its own while the caller works on the
// pieces already there.
#pragma once

#include "platform/HandOff.h"

#include <QByteArray>
#include <QString>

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

// One part of an archive inflated in pieces of `pieceSize` bytes on a thread of its own
// (with an archive of its own), a few pieces ahead of the reader. Destroying the stream
// stops the thread, also before the part's end.
class ZipPartStream
{
public:
    ZipPartStream(const ZipArchive &archive, const QString &part, qsizetype pieceSize = 1 << 20);

    // Appends the next piece to `buffer`; false once the whole part has been given. A
    // damaged part throws WorkbookError.
    bool appendNext(QByteArray &buffer);

private:
    HandOff<QByteArray> m_pieces;
};

}  // namespace workbook

// The zip container of an .xlsx workbook (libzip): its small parts read whole, and a
// large one inflated piece by piece as the caller asks for the pieces.
#pragma once

#include <QByteArray>
#include <QString>
struct zip;
struct zip_file;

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

// One part of an archive inflated piece by piece as the reader asks for the pieces. The
// archive may have other parts open meanwhile (on the same thread).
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
    const ZipArchive &m_archive;
    const QString m_part;
    const qsizetype m_pieceSize;
    zip_file *m_file = nullptr;
};

}  // namespace workbook

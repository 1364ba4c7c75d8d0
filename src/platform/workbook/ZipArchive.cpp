/*
 * Opens a workbook container read-only through libzip and gives its parts either whole, through
 * ZipArchive::read, or piece by piece, through ZipPartStream. Both classes report failures through
 * notReadable with the archive's file name. A stream opens its part on the archive's own handle
 * and keeps a reference to the archive, so the archive must outlive every stream made from it.
 */
#include "platform/workbook/ZipArchive.h"

#include "platform/workbook/WorkbookError.h"

#include <QFile>
#include <algorithm>
#include <zip.h>

namespace workbook {

ZipArchive::ZipArchive(const QString &fileName) : m_fileName(fileName)
{
    int error = 0;
    // zip_open returns null on failure and leaves a libzip error code in `error`; the name is
    // passed in the file system's 8-bit encoding.
    m_zip = zip_open(QFile::encodeName(fileName).constData(), ZIP_RDONLY, &error);
    if (!m_zip) {
        zip_error_t e;
        // The bare code becomes readable text only through a zip_error_t, which is released again
        // before the failure is reported.
        zip_error_init_with_code(&e, error);
        const QString why = QString::fromLocal8Bit(zip_error_strerror(&e));
        zip_error_fini(&e);
        notReadable(fileName, why);
    }
}

ZipArchive::~ZipArchive() { zip_discard(m_zip); }

bool ZipArchive::has(const QString &part) const { return zip_name_locate(m_zip, part.toUtf8().constData(), 0) >= 0; }

QByteArray ZipArchive::read(const QString &part) const
{
    const QByteArray name = part.toUtf8();
    zip_stat_t st;
    zip_stat_init(&st);
    // A part whose inflated size libzip does not know is refused as well, because the buffer below
    // is sized from that number.
    if (zip_stat(m_zip, name.constData(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        notReadable(m_fileName, QStringLiteral("nema dela %1").arg(part));
    // 16 << 20 is 16 MiB of inflated data.
    if (st.size > kLargestWholePart)
        notReadable(m_fileName, QStringLiteral("deo %1 je prevelik").arg(part));
    zip_file_t *f = zip_fopen(m_zip, name.constData(), 0);
    if (!f)
        notReadable(m_fileName, QString::fromLocal8Bit(zip_strerror(m_zip)));
    QByteArray data(qsizetype(st.size), Qt::Uninitialized);
    const zip_int64_t n = zip_fread(f, data.data(), st.size);
    // The part is closed before the count is checked, so a failed read does not leave it open.
    zip_fclose(f);
    // A short read or -1 both count as a damaged part.
    if (n != zip_int64_t(st.size))
        notReadable(m_fileName, QStringLiteral("deo %1 je oštećen").arg(part));
    return data;
}

ZipPartStream::ZipPartStream(const ZipArchive &archive, const QString &part, qsizetype pieceSize)
    : m_archive(archive), m_part(part), m_pieceSize(pieceSize)
{
    // The existence check comes first so that a missing part gets its own message rather than
    // libzip's open error.
    if (!archive.has(part))
        notReadable(archive.fileName(), QStringLiteral("nema dela %1").arg(part));
    m_file = zip_fopen(archive.handle(), part.toUtf8().constData(), 0);
    if (!m_file)
        notReadable(archive.fileName(), QString::fromLocal8Bit(zip_strerror(archive.handle())));
}

ZipPartStream::~ZipPartStream() { zip_fclose(m_file); }

bool ZipPartStream::appendNext(QByteArray &buffer)
{
    const qsizetype at = buffer.size();
    // The buffer grows by a full piece and then shrinks to what was read: 10 bytes held, a 1 MiB
    // piece and 300 bytes read leave 310; on an error n is -1, so the buffer returns to its old
    // size before the failure is reported.
    buffer.resize(at + m_pieceSize);
    // libzip checks the part's CRC when its end is read: a damaged part fails here.
    const zip_int64_t n = zip_fread(m_file, buffer.data() + at, zip_uint64_t(m_pieceSize));
    buffer.resize(at + std::max<qsizetype>(qsizetype(n), 0));
    if (n < 0)
        notReadable(
            m_archive.fileName(),
            QStringLiteral("deo %1 je oštećen (%2)").arg(m_part, QString::fromLocal8Bit(zip_file_strerror(m_file))));
    // zip_fread gives 0 once the part is exhausted, which ends the caller's loop.
    return n > 0;
}

}  // namespace workbook

#include "platform/workbook/ZipArchive.h"

#include "platform/workbook/WorkbookError.h"

#include <QFile>
#include <memory>
#include <zip.h>

namespace workbook {

ZipArchive::ZipArchive(const QString &fileName) : m_fileName(fileName)
{
    int error = 0;
    m_zip = zip_open(QFile::encodeName(fileName).constData(), ZIP_RDONLY, &error);
    if (!m_zip) {
        zip_error_t e;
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
    if (zip_stat(m_zip, name.constData(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        notReadable(m_fileName, QStringLiteral("nema dela %1").arg(part));
    if (st.size > kLargestWholePart)
        notReadable(m_fileName, QStringLiteral("deo %1 je prevelik").arg(part));
    zip_file_t *f = zip_fopen(m_zip, name.constData(), 0);
    if (!f)
        notReadable(m_fileName, QString::fromLocal8Bit(zip_strerror(m_zip)));
    QByteArray data(qsizetype(st.size), Qt::Uninitialized);
    const zip_int64_t n = zip_fread(f, data.data(), st.size);
    zip_fclose(f);
    if (n != zip_int64_t(st.size))
        notReadable(m_fileName, QStringLiteral("deo %1 je oštećen").arg(part));
    return data;
}

namespace {

// Pieces inflated ahead of the reader: enough to keep both threads busy, little memory.
constexpr size_t kPiecesAhead = 4;

// The part opened in an archive of its own, for a thread to inflate: libzip reads an
// archive on one thread at a time. It is opened here, on the caller's thread (opening
// reads the archive's directory, which the C library's time conversions take part in).
struct OpenPart
{
    OpenPart(const QString &fileName, const QString &part)
        : zip(fileName), file(zip_fopen(zip.handle(), part.toUtf8().constData(), 0))
    {
        if (!file)
            notReadable(fileName, QString::fromLocal8Bit(zip_strerror(zip.handle())));
    }
    ~OpenPart() { zip_fclose(file); }
    const ZipArchive zip;
    zip_file_t *const file;
};

// Inflates the part in pieces.
std::function<void(const HandOff<QByteArray>::Give &)> inflate(const ZipArchive &archive, const QString &part,
                                                               qsizetype pieceSize)
{
    if (!archive.has(part))
        notReadable(archive.fileName(), QStringLiteral("nema dela %1").arg(part));
    auto open = std::make_shared<OpenPart>(archive.fileName(), part);
    return [open, part, pieceSize](const HandOff<QByteArray>::Give &give) {
        for (;;) {
            QByteArray piece(pieceSize, Qt::Uninitialized);
            // libzip checks the part's CRC when its end is read: a damaged part fails here.
            const zip_int64_t n = zip_fread(open->file, piece.data(), zip_uint64_t(pieceSize));
            if (n < 0)
                notReadable(open->zip.fileName(),
                            QStringLiteral("deo %1 je oštećen (%2)")
                                .arg(part, QString::fromLocal8Bit(zip_file_strerror(open->file))));
            piece.truncate(qsizetype(n));
            if (n == 0 || !give(std::move(piece)))
                return;
        }
    };
}

}  // namespace

ZipPartStream::ZipPartStream(const ZipArchive &archive, const QString &part, qsizetype pieceSize)
    : m_pieces(inflate(archive, part, pieceSize), 1, kPiecesAhead)
{}

bool ZipPartStream::appendNext(QByteArray &buffer)
{
    const QByteArray *piece = m_pieces.next();
    if (!piece)
        return false;
    buffer.append(*piece);
    return true;
}

}  // namespace workbook

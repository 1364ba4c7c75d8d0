#include "platform/workbook/ZipArchive.h"

#include "platform/workbook/WorkbookError.h"

#include <QFile>
#include <zip.h>

namespace workbook {

namespace {

// Pieces inflated ahead of the reader: enough to keep both threads busy, little memory.
constexpr size_t kPiecesAhead = 4;

}  // namespace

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

ZipPartStream::ZipPartStream(const ZipArchive &archive, const QString &part, qsizetype pieceSize)
    : m_pieceSize(pieceSize)
{
    if (!archive.has(part))
        notReadable(archive.fileName(), QStringLiteral("nema dela %1").arg(part));
    m_thread = std::thread(&ZipPartStream::inflate, this, std::cref(archive), part.toUtf8());
}

ZipPartStream::~ZipPartStream()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void ZipPartStream::inflate(const ZipArchive &archive, const QByteArray &part)
{
    zip_file_t *f = nullptr;
    try {
        f = zip_fopen(archive.handle(), part.constData(), 0);
        if (!f)
            notReadable(archive.fileName(), QString::fromLocal8Bit(zip_strerror(archive.handle())));
        for (;;) {
            QByteArray piece;
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [&] { return m_stop || m_ready.size() < kPiecesAhead; });
                if (m_stop)
                    break;
                if (!m_spare.empty()) {
                    piece = std::move(m_spare.back());
                    m_spare.pop_back();
                }
            }
            piece.resize(m_pieceSize);
            // libzip checks the part's CRC when its end is read: a damaged part fails here.
            const zip_int64_t n = zip_fread(f, piece.data(), zip_uint64_t(m_pieceSize));
            if (n < 0)
                notReadable(archive.fileName(),
                            QStringLiteral("deo %1 je oštećen (%2)")
                                .arg(QString::fromUtf8(part), QString::fromLocal8Bit(zip_file_strerror(f))));
            piece.resize(qsizetype(n));
            const std::lock_guard lock(m_mutex);
            if (n == 0) {
                m_finished = true;
                break;
            }
            m_ready.push_back(std::move(piece));
            m_changed.notify_all();
        }
    } catch (...) {
        const std::lock_guard lock(m_mutex);
        m_error = std::current_exception();
        m_finished = true;
    }
    if (f)
        zip_fclose(f);
    m_changed.notify_all();
}

bool ZipPartStream::appendNext(QByteArray &buffer)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return !m_ready.empty() || m_finished; });
    if (m_ready.empty()) {
        if (m_error)
            std::rethrow_exception(std::exchange(m_error, nullptr));
        return false;
    }
    QByteArray piece = std::move(m_ready.front());
    m_ready.pop_front();
    lock.unlock();
    buffer.append(piece.constData(), piece.size());
    lock.lock();
    m_spare.push_back(std::move(piece));
    m_changed.notify_all();
    return true;
}

}  // namespace workbook

/*
 * Reads named streams out of a compound file held in memory. The constructor checks the header,
 * counts the file's sectors and builds the FAT from the header's DIFAT entries plus the chain of
 * DIFAT sectors. stream() walks the root's child tree in the directory for a stream entry of that
 * name and hands its start and size to chain(). chain() follows FAT chains over regular sectors,
 * or mini FAT chains over the root entry's stream for short streams. Every directory() call and
 * every mini read rebuilds the directory, and a mini read also rebuilds the mini FAT, from the
 * file again.
 */
#include "platform/workbook/CompoundFileReader.h"

#include "platform/workbook/CompoundFileLayout.h"

#include <QtEndian>
#include <algorithm>
#include <vector>

namespace workbook {

namespace {

using namespace compound;

[[noreturn]] void damaged(const char *what)
{
    throw DamagedFile{QStringLiteral("oštećen fajl: %1").arg(QString::fromUtf8(what))};
}

// Callers must check that the two or four bytes lie inside the file before reading them.
quint16 get16(const char *p) { return qFromLittleEndian<quint16>(p); }
quint32 get32(const char *p) { return qFromLittleEndian<quint32>(p); }

// The sectors of the chain from `start` in `table`, in order; every sector number is
// below `count` and is met once.
std::vector<quint32> follow(const std::vector<quint32> &table, quint32 start, quint32 count)
{
    std::vector<quint32> sectors;
    // `seen` is indexed only after `s < count` is checked, and a repeated sector throws, so a
    // chain has at most `count` sectors and cannot loop.
    std::vector<bool> seen(count, false);
    // `table[s]` is read only after `s` passed the range check in the body. Any value other than
    // kEnd must be a sector in range, or the file is damaged.
    for (quint32 s = start; s != kEnd; s = table[s]) {
        if (s >= count || s >= table.size())
            damaged("sektor izvan fajla");
        if (seen[s])
            damaged("lanac sektora se vrti u krug");
        seen[s] = true;
        sectors.push_back(s);
    }
    return sectors;
}

// The sector numbers held in `bytes`, little-endian.
void appendNumbers(std::vector<quint32> &table, const char *bytes, qsizetype size)
{
    // Trailing bytes short of four are dropped: for example, 10 bytes give 2 numbers.
    for (qsizetype i = 0; i + 4 <= size; i += 4)
        table.push_back(get32(bytes + i));
}

}  // namespace

CompoundFileReader::CompoundFileReader(const QByteArray &file) : m_file(file)
{
    if (file.size() < kHeader)
        damaged("zaglavlje je prekratko");
    const char *h = file.constData();
    const quint16 major = get16(h + 0x1A);
    m_sectorShift = get16(h + 0x1E);
    // Only two forms are accepted: major 3 with shift 9 (512-byte sectors), or major 4 with shift
    // 12 (4096-byte sectors). The byte-order mark must be 0xFFFE, and the mini shift must equal
    // kMiniShift.
    if (get16(h + 0x1C) != 0xFFFE || !((major == 3 && m_sectorShift == 9) || (major == 4 && m_sectorShift == 12))
        || get16(h + 0x20) != kMiniShift)
        damaged("nepoznat oblik zaglavlja");
    m_version4 = major == 4;
    const qsizetype sector = qsizetype(1) << m_sectorShift;
    // Requiring at least one byte past the header's sector makes m_sectorCount at least 1.
    if (file.size() <= sector)
        damaged("fajl nema nijedan sektor");
    // The header takes the place of one sector; the last sector may be cut short.
    m_sectorCount = quint32((file.size() - sector + sector - 1) / sector);
    m_firstDirectory = get32(h + 0x30);
    m_miniCutoff = get32(h + 0x38);
    m_firstMiniFat = get32(h + 0x3C);

    // The FAT's sectors: 109 in the header, the rest in the chain of DIFAT sectors.
    const quint32 fatSectors = get32(h + 0x2C);
    // Capping this by the sector count also bounds the reserve below.
    if (fatSectors > m_sectorCount)
        damaged("previše FAT sektora");
    std::vector<quint32> difat;
    appendNumbers(difat, h + 0x4C, 4 * kHeaderDifat);
    std::vector<bool> seen(m_sectorCount, false);
    for (quint32 d = get32(h + 0x44); difat.size() < fatSectors && d != kEnd && d != kFree;) {
        if (d >= m_sectorCount || seen[d])
            damaged("neispravan DIFAT sektor");
        seen[d] = true;
        // Sector d starts at (d + 1) * sector because the header fills slot 0. With 512-byte
        // sectors, sector 0 starts at byte 512.
        const qsizetype at = (qsizetype(d) + 1) * sector;
        if (at + sector > file.size())
            damaged("DIFAT sektor izvan fajla");
        // Each DIFAT sector ends with the number of the next one.
        appendNumbers(difat, file.constData() + at, sector - 4);
        d = get32(file.constData() + at + sector - 4);
    }
    if (difat.size() < fatSectors)
        damaged("nedostaju FAT sektori");
    // The header always supplies its full set of slots, so entries beyond the declared FAT count
    // are cut off here.
    difat.resize(fatSectors);
    m_fat.reserve(size_t(fatSectors) * size_t(sector / 4));
    for (quint32 f : difat) {
        const qsizetype at = (qsizetype(f) + 1) * sector;
        if (f >= m_sectorCount || at + sector > file.size())
            damaged("FAT sektor izvan fajla");
        // Each FAT sector adds sector / 4 entries, for example 128 for 512-byte sectors.
        appendNumbers(m_fat, file.constData() + at, sector);
    }
}

QByteArray CompoundFileReader::chain(quint32 start, quint64 size, bool mini) const
{
    if (!mini) {
        const qsizetype sector = qsizetype(1) << m_sectorShift;
        const std::vector<quint32> sectors = follow(m_fat, start, m_sectorCount);
        // A stream may end partway through its last sector but never past its chain.
        if (size > quint64(sectors.size()) * quint64(sector))
            damaged("tok je duži od svog lanca");
        // Sectors one after another (as writers mostly lay a stream): the file's own bytes.
        const qsizetype first = (qsizetype(sectors.empty() ? 0 : sectors[0]) + 1) * sector;
        // A run such as 5, 6, 7 (7 - 5 + 1 == 3 sectors) lies as one block of bytes in the file.
        // It is returned as a view without copying, which is why the file must outlive the result.
        // Duplicates cannot occur, since follow() rejects them.
        if (!sectors.empty() && std::is_sorted(sectors.begin(), sectors.end())
            && sectors.back() - sectors.front() + 1 == sectors.size() && first + qsizetype(size) <= m_file.size())
            return QByteArray::fromRawData(m_file.constData() + first, qsizetype(size));
        QByteArray bytes;
        bytes.reserve(qsizetype(size));
        for (quint32 s : sectors) {
            // For a 1000-byte stream in 512-byte sectors, this takes 512 bytes, then 488, then
            // stops.
            const qsizetype take = std::min<qsizetype>(sector, qsizetype(size) - bytes.size());
            if (take <= 0)
                break;
            const qsizetype at = (qsizetype(s) + 1) * sector;
            // Needed because the file's last sector may be cut short.
            if (at + take > m_file.size())
                damaged("sektor izvan fajla");
            bytes.append(m_file.constData() + at, take);
        }
        return bytes;
    }

    // A short stream lives in the mini stream (the root entry's stream) in 64-byte
    // sectors, chained by the mini FAT.
    const QByteArray dir = directory();
    // The root is entry 0, and its stream's start and 32-bit size lie at offsets 116 and 120.
    const QByteArray container = chain(get32(dir.constData() + 116), get32(dir.constData() + 120), false);
    std::vector<quint32> miniFat;
    if (m_firstMiniFat != kEnd) {
        const QByteArray table =
            chain(m_firstMiniFat, quint64(follow(m_fat, m_firstMiniFat, m_sectorCount).size()) << m_sectorShift, false);
        appendNumbers(miniFat, table.constData(), table.size());
    }
    const quint32 miniCount = quint32(container.size() >> kMiniShift);
    // Bounding sectors by the container's count of whole 64-byte blocks keeps each append below
    // inside `container`.
    const std::vector<quint32> sectors = follow(miniFat, start, miniCount);
    if (size > quint64(sectors.size()) << kMiniShift)
        damaged("tok je duži od svog lanca");
    QByteArray bytes;
    bytes.reserve(qsizetype(size));
    for (quint32 s : sectors) {
        const qsizetype take = std::min<qsizetype>(1 << kMiniShift, qsizetype(size) - bytes.size());
        if (take <= 0)
            break;
        bytes.append(container.constData() + (qsizetype(s) << kMiniShift), take);
    }
    return bytes;
}

QByteArray CompoundFileReader::directory() const
{
    const quint64 sectors = follow(m_fat, m_firstDirectory, m_sectorCount).size();
    // Asks for the chain's full length, so the whole directory is returned.
    QByteArray dir = chain(m_firstDirectory, sectors << m_sectorShift, false);
    // Entry 0 must be the root, which has type 5.
    if (dir.size() < kEntry || quint8(dir[66]) != 5)
        damaged("nema korenskog unosa");
    return dir;
}

std::optional<QByteArray> CompoundFileReader::stream(const QString &name) const
{
    const QByteArray dir = directory();
    const quint32 entries = quint32(dir.size() / kEntry);
    const auto at = [&](quint32 i) { return dir.constData() + qsizetype(i) * kEntry; };

    // The root's children form a tree through their left and right siblings.
    std::vector<quint32> pending{get32(at(0) + 76)};
    std::vector<bool> seen(entries, false);
    while (!pending.empty()) {
        const quint32 i = pending.back();
        pending.pop_back();
        if (i == kFree)
            continue;
        if (i >= entries || seen[i])
            damaged("neispravan spisak tokova");
        seen[i] = true;
        const char *e = at(i);
        pending.push_back(get32(e + 68));
        pending.push_back(get32(e + 72));
        const quint16 nameBytes = get16(e + 64);
        // Only stream entries (type 2) match. A storage's own children are never pushed, so only
        // direct children of the root are searched. The name length is in bytes and counts the
        // closing null: "Workbook" is 18 bytes, giving 8 characters.
        if (quint8(e[66]) != 2 || nameBytes < 2 || nameBytes > 64)
            continue;
        QString entryName(nameBytes / 2 - 1, Qt::Uninitialized);
        for (qsizetype c = 0; c < entryName.size(); ++c)
            entryName[c] = QChar(get16(e + 2 * c));
        if (entryName.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        // Version 3 files keep only the low 32 bits of the size.
        const quint64 size = m_version4 ? qFromLittleEndian<quint64>(e + 120) : get32(e + 120);
        // A stream smaller than the cutoff lives in the mini stream.
        return chain(get32(e + 116), size, size < m_miniCutoff);
    }
    return std::nullopt;
}

}  // namespace workbook

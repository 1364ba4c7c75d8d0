#include "platform/workbook/CompoundFile.h"

#include "platform/workbook/CompoundFileLayout.h"

#include <QtEndian>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace workbook {

namespace {

using namespace compound;

constexpr qsizetype kSector = kHeader;  // version 3
constexpr quint32 kPerSector = kSector / 4;  // sector numbers in one sector

void put16(char *p, quint16 v) { qToLittleEndian(v, p); }
void put32(char *p, quint32 v) { qToLittleEndian(v, p); }

quint32 divUp(quint64 a, quint64 b) { return quint32((a + b - 1) / b); }

// One 128-byte directory entry.
void entry(char *p, const QString &name, quint8 type, quint32 child, quint32 start, quint32 size)
{
    std::memset(p, 0, kEntry);
    const qsizetype n = std::min<qsizetype>(name.size(), 31);
    for (qsizetype i = 0; i < n; ++i)
        put16(p + 2 * i, name.at(i).unicode());
    put16(p + 64, quint16(n == 0 ? 0 : (n + 1) * 2));  // bytes, terminator included
    p[66] = char(type);
    p[67] = type == 0 ? 0 : 1;  // black
    put32(p + 68, kFree);  // left sibling
    put32(p + 72, kFree);  // right sibling
    put32(p + 76, child);
    put32(p + 116, start);
    put32(p + 120, size);
}

}  // namespace

CompoundFileParts compoundFileParts(const QString &name, qsizetype size)
{
    // A short stream is padded up to the mini stream cutoff (see the header).
    const qsizetype padded = std::max(size, kMiniCutoff);
    if (quint64(padded) > 0xFFFFFFFFull - kSector)
        throw std::length_error("stream too large for a version 3 compound file");
    const quint32 streamSize = quint32(padded);
    const quint32 n = divUp(streamSize, kSector);  // stream sectors

    // FAT and DIFAT sectors count themselves: grow them until the FAT covers every sector.
    quint32 fat = 0, difat = 0;
    for (;;) {
        const quint32 total = n + 1 + fat + difat;
        const quint32 f = divUp(total, kPerSector);
        const quint32 d = f > kHeaderDifat ? divUp(f - kHeaderDifat, kPerSector - 1) : 0;
        if (f == fat && d == difat)
            break;
        fat = f;
        difat = d;
    }
    const quint32 dirSector = n, firstFat = n + 1, firstDifat = n + 1 + fat;

    std::vector<quint32> table(size_t(fat) * kPerSector, kFree);
    for (quint32 s = 0; s < n; ++s)
        table[s] = s + 1 < n ? s + 1 : kEnd;
    table[dirSector] = kEnd;
    for (quint32 s = 0; s < fat; ++s)
        table[firstFat + s] = kFatSect;
    for (quint32 s = 0; s < difat; ++s)
        table[firstDifat + s] = kDifSect;

    CompoundFileParts parts;
    parts.header = QByteArray(kSector, '\0');
    char *h = parts.header.data();
    static const unsigned char signature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    std::memcpy(h, signature, 8);
    put16(h + 0x18, 0x003E);  // minor version
    put16(h + 0x1A, 0x0003);  // major version 3
    put16(h + 0x1C, 0xFFFE);  // little-endian
    put16(h + 0x1E, 9);  // 512-byte sectors
    put16(h + 0x20, 6);  // 64-byte mini sectors
    put32(h + 0x2C, fat);
    put32(h + 0x30, dirSector);
    put32(h + 0x38, quint32(kMiniCutoff));
    put32(h + 0x3C, kEnd);  // no mini FAT
    put32(h + 0x44, difat ? firstDifat : kEnd);
    put32(h + 0x48, difat);
    for (quint32 i = 0; i < kHeaderDifat; ++i)
        put32(h + 0x4C + 4 * i, i < fat ? firstFat + i : kFree);

    // The trailer: the stream's padding to whole sectors, then the sectors after it.
    const qsizetype padding = qsizetype(n) * kSector - size;
    parts.trailer = QByteArray(padding + kSector * qsizetype(1 + fat + difat), '\0');
    const auto sector = [&](quint32 s) { return parts.trailer.data() + padding + kSector * qsizetype(s - n); };

    char *dir = sector(dirSector);
    entry(dir, QStringLiteral("Root Entry"), 5, 1, kEnd, 0);
    entry(dir + kEntry, name, 2, kFree, 0, streamSize);
    for (int i = 2; i < 4; ++i)
        entry(dir + kEntry * i, QString(), 0, kFree, 0, 0);

    for (quint32 s = 0; s < fat; ++s)
        for (quint32 i = 0; i < kPerSector; ++i)
            put32(sector(firstFat + s) + 4 * i, table[size_t(s) * kPerSector + i]);

    // Each DIFAT sector: the next 127 FAT sector numbers, then the next DIFAT sector.
    quint32 next = kHeaderDifat;
    for (quint32 d = 0; d < difat; ++d) {
        char *p = sector(firstDifat + d);
        for (quint32 i = 0; i < kPerSector - 1; ++i, ++next)
            put32(p + 4 * i, next < fat ? firstFat + next : kFree);
        put32(p + 4 * (kPerSector - 1), d + 1 < difat ? firstDifat + d + 1 : kEnd);
    }
    return parts;
}

QByteArray compoundFile(const QString &name, QByteArray stream)
{
    const CompoundFileParts parts = compoundFileParts(name, stream.size());
    return parts.header + stream + parts.trailer;
}

}  // namespace workbook

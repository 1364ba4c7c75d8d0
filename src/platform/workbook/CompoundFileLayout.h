// What the compound file's writer and reader both rely on: the sector numbers with a
// meaning of their own, the sizes of sectors and directory entries, and the mini stream's
// cutoff.
#pragma once

#include <QtGlobal>

namespace workbook::compound {

constexpr quint32 kFree = 0xFFFFFFFF;  // FREESECT; also NOSTREAM in the directory
constexpr quint32 kEnd = 0xFFFFFFFE;  // ENDOFCHAIN
constexpr quint32 kFatSect = 0xFFFFFFFD;  // a sector holding the FAT
constexpr quint32 kDifSect = 0xFFFFFFFC;  // a sector holding the DIFAT

constexpr qsizetype kHeader = 512;  // the header; also a version 3 file's sector size
constexpr quint32 kHeaderDifat = 109;  // FAT sector numbers in the header
constexpr qsizetype kEntry = 128;  // one directory entry
constexpr quint32 kMiniShift = 6;  // 64-byte mini sectors
constexpr qsizetype kMiniCutoff = 4096;  // streams shorter than this live in the mini stream

}  // namespace workbook::compound

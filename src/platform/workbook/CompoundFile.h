// The container of an Excel 97-2003 workbook: a compound file (version 3, 512-byte
// sectors) holding one stream under the root storage.
//
// Layout written, sector by sector after the 512-byte header:
//   the stream (padded to whole sectors) | one directory sector | the FAT sectors |
//   the DIFAT sectors (only when more than 109 FAT sectors are needed).
// A stream shorter than 4096 bytes is padded with zeros up to 4096 so that it lives in
// the regular sectors: the file then needs no mini stream, and every reader handles it
// (readers of the workbook stop at its EOF record and ignore what follows).
#pragma once

#include <QByteArray>
#include <QString>

namespace workbook {

// The bytes of a compound file whose root storage holds `stream` under `name`
// (at most 31 characters, e.g. "Workbook").
QByteArray compoundFile(const QString &name, QByteArray stream);

// The same file in three parts, for writing it without copying the stream: the file is
// `header`, the stream's own bytes, then `trailer` (the stream's padding included).
struct CompoundFileParts
{
    QByteArray header;
    QByteArray trailer;
};
CompoundFileParts compoundFileParts(const QString &name, qsizetype streamSize);

}  // namespace workbook

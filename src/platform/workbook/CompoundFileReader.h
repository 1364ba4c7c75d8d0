// Reading a stream out of a compound file (the container of an Excel 97-2003 workbook):
// version 3 or 4, regular and mini sectors, the FAT spread over DIFAT sectors. Every
// sector number, chain and size is checked against the file: a damaged file throws
// DamagedFile, never reads outside the bytes it was given and never loops.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace workbook {

// A file the readers cannot make sense of, and why (in the user's words).
struct DamagedFile
{
    QString why;
};

class CompoundFileReader
{
public:
    // Checks the header and reads the FAT; `file` must outlive the reader.
    explicit CompoundFileReader(const QByteArray &file);

    // The stream of that name (compared without regard to case) under the root storage;
    // nothing when there is none. It may hold the file's own bytes: `file` must outlive it too.
    std::optional<QByteArray> stream(const QString &name) const;

private:
    QByteArray chain(quint32 start, quint64 size, bool mini) const;
    QByteArray directory() const;

    const QByteArray &m_file;
    quint32 m_sectorShift = 9;
    quint32 m_sectorCount = 0;
    quint32 m_firstDirectory = 0;
    quint32 m_firstMiniFat = 0;
    quint32 m_miniCutoff = 4096;
    bool m_version4 = false;
    std::vector<quint32> m_fat;
};

}  // namespace workbook

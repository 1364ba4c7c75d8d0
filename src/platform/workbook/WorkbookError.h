// Failures of the workbook writer and readers: a file that cannot be read or written, a
// cell or sheet the format cannot hold. The message is the user's.
#pragma once

#include <QFileInfo>
#include <QString>
#include <stdexcept>

namespace workbook {

class WorkbookError : public std::runtime_error
{
public:
    explicit WorkbookError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

inline QString notReadableMessage(const QString &fileName, const QString &why)
{
    return QStringLiteral("Fajl \"%1\" nije moguće pročitati kao Excel fajl (%2).")
        .arg(QFileInfo(fileName).fileName(), why);
}

// A workbook file the readers cannot make sense of, and why.
[[noreturn]] inline void notReadable(const QString &fileName, const QString &why)
{
    throw WorkbookError(notReadableMessage(fileName, why));
}

// The most characters (UTF-16 units) a cell's text may hold in a workbook.
constexpr qsizetype kMostCellText = 32767;

// A cell whose text is longer than that: the file is not read. Row and column from 1.
class CellTooLong : public WorkbookError
{
public:
    CellTooLong(const QString &fileName, int row, int column)
        : WorkbookError(notReadableMessage(fileName,
                                           QStringLiteral("tekst u redu %1, koloni %2 je duži od %3 znakova")
                                               .arg(row)
                                               .arg(column)
                                               .arg(kMostCellText))),
          row(row), column(column)
    {}
    const int row;
    const int column;
};

}  // namespace workbook

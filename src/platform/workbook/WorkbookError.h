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

// A workbook file the readers cannot make sense of, and why.
[[noreturn]] inline void notReadable(const QString &fileName, const QString &why)
{
    throw WorkbookError(QStringLiteral("Fajl \"%1\" nije moguće pročitati kao Excel fajl (%2).")
                            .arg(QFileInfo(fileName).fileName(), why));
}

}  // namespace workbook

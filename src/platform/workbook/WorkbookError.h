// Failures of the workbook writer and readers: a file that cannot be read or written, a
// cell or sheet the format cannot hold. The message is the user's.
#pragma once

#include <QString>
#include <stdexcept>

namespace workbook {

class WorkbookError : public std::runtime_error
{
public:
    explicit WorkbookError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

}  // namespace workbook

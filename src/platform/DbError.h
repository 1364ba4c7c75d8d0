// The one error type of the program's own layers: every failure is thrown as this
// (or another std::exception) and reaches the error dialog of the event dispatch.
#pragma once

#include <QString>
#include <stdexcept>

class DbError : public std::runtime_error
{
public:
    explicit DbError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// A report template that cannot be loaded or used, or a report that cannot be printed.
#pragma once

#include <QString>
#include <stdexcept>

class ReportError : public std::runtime_error
{
public:
    explicit ReportError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

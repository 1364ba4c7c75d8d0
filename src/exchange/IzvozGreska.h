// Errors of the e-banking export. IzvozGreska goes the program's one error way (the
// error dialog); IzvozOdbijen is a refused export that the command shows to the user
// as a plain message: the data does not fit the bank's format, nothing was written.
#pragma once

#include <QString>
#include <stdexcept>

class IzvozGreska : public std::runtime_error
{
public:
    explicit IzvozGreska(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

class IzvozOdbijen : public IzvozGreska
{
public:
    using IzvozGreska::IzvozGreska;
};

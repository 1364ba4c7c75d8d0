// Errors of the e-banking export. IzvozGreska goes the program's one error way (the
// error dialog); IzvozOdbijen is a refused export that the command shows to the user
// as a plain message: the data does not fit the bank's format, nothing was written.
#pragma once

#include <QLocale>
#include <QString>
#include <optional>
#include <stdexcept>

class IzvozGreska : public std::runtime_error
{
public:
    explicit IzvozGreska(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// A refusal may name an amount, between two parts of its text: the amount is written
// when the message is shown, in the separators of the locale the command was given.
class IzvozOdbijen : public IzvozGreska
{
public:
    explicit IzvozOdbijen(const QString &message) : IzvozGreska(message), m_before(message) {}
    IzvozOdbijen(const QString &before, double amount, const QString &after);
    QString message(const QLocale &locale) const;
    using IzvozGreska::message;

private:
    QString m_before;
    std::optional<double> m_amount;
    QString m_after;
};

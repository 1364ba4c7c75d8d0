// The installed printers and raw print jobs, through CUPS (the printers Qt lists are
// the CUPS destinations of the configured server).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <stdexcept>

class PrinterError : public std::runtime_error
{
public:
    explicit PrinterError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

namespace printers {
// The installed printers in the order the system gives them.
QStringList installedPrinters();
// Sends data unchanged as one raw spooler document to the printer of that name
// ("queue" or "queue/instance"). Throws PrinterError when the spooler refuses it.
void printRaw(const QString &printerName, const QByteArray &data, const QString &title);
}  // namespace printers

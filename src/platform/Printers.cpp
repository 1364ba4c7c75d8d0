#include "platform/Printers.h"

#include <QPrinterInfo>
#include <cups/cups.h>

namespace printers {

QStringList installedPrinters() { return QPrinterInfo::availablePrinterNames(); }

namespace {

// Throws the spooler's last error; a job already created is cancelled first, so that
// no half-made document reaches the printer.
[[noreturn]] void fail(const QString &printerName, const QByteArray &queue, int job)
{
    const QString reason = QString::fromUtf8(cupsLastErrorString());
    if (job != 0)
        cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), job, 0);
    throw PrinterError(QStringLiteral("Greška pri štampi na štampaču \"%1\": %2").arg(printerName, reason));
}

}  // namespace

void printRaw(const QString &printerName, const QByteArray &data, const QString &title)
{
    // Qt names an instance "queue/instance"; the job goes to the queue, a raw document
    // takes none of the instance's options.
    QByteArray queue = printerName.toUtf8();
    const qsizetype slash = queue.indexOf('/');
    if (slash >= 0)
        queue.truncate(slash);
    const QByteArray jobTitle = title.toUtf8();

    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.constData(), jobTitle.constData(), 0, nullptr);
    if (job == 0)
        fail(printerName, queue, 0);

    if (cupsStartDocument(CUPS_HTTP_DEFAULT, queue.constData(), job, jobTitle.constData(), CUPS_FORMAT_RAW, 1)
        != HTTP_STATUS_CONTINUE)
        fail(printerName, queue, job);
    const bool written =
        cupsWriteRequestData(CUPS_HTTP_DEFAULT, data.constData(), size_t(data.size())) == HTTP_STATUS_CONTINUE;
    const bool finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.constData()) == IPP_STATUS_OK;
    if (!written || !finished)
        fail(printerName, queue, job);
}

}  // namespace printers

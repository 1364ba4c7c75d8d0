/*
 * Turns orders of the third kind into fixed-width text and prints it. LinijeTreceVrste lays out 22
 * byte lines per order from the order's three-line texts, amounts and dates. TekstZaFajl joins
 * those lines into the print file's bytes, and StampajTekstLinije draws them on one printer page.
 * StampajTrecuVrstu builds the lines once, writes the file first, then hands the same lines to the
 * supplied callback once per copy.
 */
#include "printing/TekstTreceVrste.h"

#include "platform/FixedWidthText.h"
#include "platform/NumberForms.h"
#include "platform/Printers.h"
#include "platform/TextLines.h"
#include "printing/PrintFile.h"
#include "printing/PrintFormats.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <array>
#include <cstdlib>

using printfmt::leftJustified;
using printfmt::rightJustified;

namespace {

// Lines 1 to 3 of a stored text, split at CR LF, LF or CR, as their bytes.
std::array<QByteArray, 3> triLinije(const QByteArray &tekst)
{
    const std::array<QByteArrayView, 3> l = threeLineViews(QByteArrayView(tekst));
    return {l[0].toByteArray(), l[1].toByteArray(), l[2].toByteArray()};
}

QByteArray datum(const QDate &d)
{
    // An invalid date gives empty bytes, so its right-justified field is all blanks; a valid one
    // is ten characters plus a final dot, e.g. 01.03.2024.
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy.")).toLatin1() : QByteArray();
}

}  // namespace

// A longer x is cut before the letter that would cross byte 39 and filled to 39 bytes.
QByteArray F38(const QByteArray &x) { return PadRight(x, x.size() <= 38 ? 38 : 39); }

QList<QByteArray> LinijeTreceVrste(const QList<Nalog> &nalozi, const QLocale &locale)
{
    QList<QByteArray> out;
    // Each order gives exactly 22 lines, the count of the chain below.
    out.reserve(nalozi.size() * 22);
    for (const Nalog &n : nalozi) {
        const auto platilac = triLinije(n.platilac);
        const auto opis = triLinije(n.opis);
        const auto primalac = triLinije(n.primalac);
        const QByteArray iznos = amountText(n.iznos, locale).toUtf8();
        const QByteArray izdat = datum(n.datum);
        out << (n.hitno ? rightJustified("X", 40) : QByteArray()) << QByteArray() << rightJustified(n.rnPl, 74)
            << QByteArray() << F38(platilac[0])
            << F38(platilac[1] + ", " + platilac[2]) + rightJustified(BrojBezNule(n.mod1), 9)
                + rightJustified(n.poz1, 30)
            << QByteArray() << QByteArray() << rightJustified(iznos, 62) + rightJustified(BrojIliPrazno(n.sifPl), 17)
            << F38(opis[0]) << F38(opis[1]) << F38(opis[2]) + rightJustified(n.rnPr, 36) << QByteArray() << QByteArray()
            << F38(primalac[0]) + rightJustified(BrojBezNule(n.mod2), 9) + rightJustified(n.poz2, 30)
            << F38(primalac[1] + ", " + primalac[2]) << QByteArray() << rightJustified(datum(n.dValute), 78)
            << QByteArray() << rightJustified(n.mesto.isEmpty() ? izdat : n.mesto + ", " + izdat, 78) << QByteArray()
            << QByteArray();
    }
    return out;
}

QByteArray TekstZaFajl(const QList<QByteArray> &linije)
{
    // An empty list gives empty bytes, not a lone CR LF; {"a","b"} gives a CR LF b CR LF.
    return linije.isEmpty() ? QByteArray() : linije.join("\r\n") + "\r\n";
}

void StampajTekstLinije(const QString &printerName, const QList<QByteArray> &linije)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
    if (info.isNull())
        throw PrinterError(QStringLiteral("Štampač \"%1\" nije instaliran.").arg(printerName));
    QPrinter printer(info, QPrinter::HighResolution);
    // At 600 dpi the x of 200 device pixels is a third of an inch, measured from the paper's edge
    // because of full-page mode.
    printer.setResolution(600);
    printer.setFullPage(true);
    printer.setDocName(QStringLiteral("Torvela"));
    printer.setCopyCount(1);

    QPainter canvas;
    if (!canvas.begin(&printer))
        throw PrinterError(QStringLiteral("Štampač \"%1\" ne prima dokument.").arg(printerName));
    // Chosen by name, so the page looks the same wherever it is printed.
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSize(11);
    font.setBold(true);
    canvas.setFont(font);
    canvas.setPen(Qt::black);
    const QFontMetrics metrics(canvas.font(), &printer);
    const int h = std::abs(metrics.height());
    // y is a line's top, since text is drawn at y + ascent; each line then moves down its height
    // plus 7 pixels.
    int y = h - 40;
    for (const QByteArray &linija : linije) {
        canvas.drawText(QPoint(200, y + metrics.ascent()), QString::fromUtf8(linija));
        y += h + 7;
    }
    if (!canvas.end())
        throw PrinterError(QStringLiteral("Greška pri štampi na štampaču \"%1\".").arg(printerName));
}

void StampajTrecuVrstu(const QList<Nalog> &nalozi, int kopije, const QString &programDir, const QLocale &locale,
                       const std::function<void(const QList<QByteArray> &)> &printTextLines)
{
    const QList<QByteArray> linije = LinijeTreceVrste(nalozi, locale);
    // Written before any copy, so a failing write throws before anything is printed; a kopije of 0
    // or less still writes the file.
    printfile::write(programDir, TekstZaFajl(linije));
    for (int kopija = 1; kopija <= kopije; ++kopija)
        printTextLines(linije);
}

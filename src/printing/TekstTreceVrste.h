// Orders of the third kind on a laser printer: 22 lines of monospaced text per order,
// kept in the print file and drawn on one page per copy.
#pragma once

#include "data/Nalog.h"

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>
#include <functional>

// "%-38s" of x, then cut to its first 39 bytes; a two-byte letter that the cut would split
// is left out and its byte filled with a blank.
QByteArray F38(const QByteArray &x);

// The 22 lines of every order, one order after another; texts stay UTF-8 as stored.
QList<QByteArray> LinijeTreceVrste(const QList<Nalog> &nalozi, const QLocale &locale);

// The print file's contents: every line followed by CR LF.
QByteArray TekstZaFajl(const QList<QByteArray> &linije);

// Draws the lines on one page of the printer of that name: DejaVu Sans Mono, 11 points,
// bold, black; the lines one under the other from x = 200 device pixels, at 600 dots
// per inch. Throws PrinterError when the printer is not installed or refuses the document.
void StampajTekstLinije(const QString &printerName, const QList<QByteArray> &linije);

// The text road: the lines of the orders into the print file of programDir, then
// `printTextLines` once for every copy. Throws when the print file cannot be written
// (nothing is printed then).
void StampajTrecuVrstu(const QList<Nalog> &nalozi, int kopije, const QString &programDir, const QLocale &locale,
                       const std::function<void(const QList<QByteArray> &)> &printTextLines);

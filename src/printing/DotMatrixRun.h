// The dot-matrix road of the print command: every selected order, every copy, one job.
#pragma once

#include <QLocale>
#include <QString>

#include "data/Nalog.h"
#include "data/Opcije.h"

#include <QList>

struct DotMatrixSettings
{
    QString printerName;  // shown text of the chosen printer (StampacVir)
    int printerIndex = 0;  // its position among the installed printers
    bool latinica = true;  // vrPismoMatricniLatinica
    bool cirilica = false;  // vrPismoMatricniCirilica
    QString programDir;  // where the print file goes
    QLocale locale = QLocale::system();  // separators of the amount

    // The settings' printer and script; `printerName` is the chosen printer as the
    // options page shows it.
    static DotMatrixSettings izOpcija(const Opcije &opcije, const QString &printerName, const QString &programDir,
                                      const QLocale &locale);
};

// Prints the orders, from the first to the last: for each order and each copy from 1
// to copies, fills a TNalogVirman from the order and prints layout B
// when thirdKind is set (the third order kind), layout A otherwise. Each copy is one job,
// written to the print file and then sent. Throws on the first error; jobs sent stay sent.
void printDotMatrix(const QList<Nalog> &nalozi, int copies, bool thirdKind, const DotMatrixSettings &settings);
// The same for orders handed on as they are read: each is printed before the next comes,
// and an error of the reading stops the run there.
void printDotMatrix(const NaloziRedom &nalozi, int copies, bool thirdKind, const DotMatrixSettings &settings);

/*
 * Turns the options into dot-matrix settings and drives a single TNalogVirman through every order
 * and every copy, printing layout A or B for each copy.
 */
#include "printing/DotMatrixRun.h"

#include "printing/NalogVirman.h"

DotMatrixSettings DotMatrixSettings::izOpcija(const Opcije &opcije, const QString &printerName,
                                              const QString &programDir, const QLocale &locale)
{
    DotMatrixSettings s;
    s.printerName = printerName;
    s.printerIndex = opcije.PrinterVir;
    s.latinica = opcije.VrstaPismaMatricniLatinica;
    s.cirilica = opcije.VrstaPismaMatricniCirilica;
    s.programDir = programDir;
    s.locale = locale;
    return s;
}

void printDotMatrix(const QList<Nalog> &nalozi, int copies, bool thirdKind, const DotMatrixSettings &settings)
{
    // The list is handed to the streaming overload in its stored order.
    printDotMatrix(Redom(nalozi), copies, thirdKind, settings);
}

void printDotMatrix(const NaloziRedom &nalozi, int copies, bool thirdKind, const DotMatrixSettings &settings)
{
    // A single object serves the whole run; printer, mode, script and directory are set here once
    // because fillFrom leaves them alone.
    TNalogVirman nalog;
    nalog.Stampac = settings.printerName;
    nalog.StampacIndex = settings.printerIndex;
    // Mode 0 is one of the two modes for which PosaljiStampacu sends the job.
    nalog.NacinStampe = 0;
    nalog.PismoLatinica = settings.latinica;
    nalog.PismoCirilica = settings.cirilica;
    nalog.ProgramDir = settings.programDir;

    nalozi([&](const Nalog &n) {
        for (int copy = 1; copy <= copies; ++copy) {
            // Filled again for every copy: layout B empties zero models in the object.
            nalog.fillFrom(n, settings.locale);
            if (thirdKind)
                nalog.StampajObrazacB();
            else
                nalog.StampajObrazacA();
        }
    });
}

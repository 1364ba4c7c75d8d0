#include "printing/DotMatrixRun.h"

#include "platform/Database.h"
#include "printing/NalogVirman.h"

void printDotMatrix(DbQuery &upit, int copies, bool thirdKind, const DotMatrixSettings &settings)
{
    TNalogVirman nalog;
    nalog.Stampac = settings.printerName;
    nalog.StampacIndex = settings.printerIndex;
    nalog.NacinStampe = 0;
    nalog.PismoLatinica = settings.latinica;
    nalog.PismoCirilica = settings.cirilica;
    nalog.ProgramDir = settings.programDir;

    for (upit.First(); !upit.eof(); upit.Next()) {
        for (int copy = 1; copy <= copies; ++copy) {
            // Filled again for every copy: layout B empties zero models in the object.
            nalog.fillFromRow(upit, settings.locale);
            if (thirdKind)
                nalog.StampajObrazacB();
            else
                nalog.StampajObrazacA();
        }
    }
}

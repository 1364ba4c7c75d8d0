// The kind and status lists, read from their tables in table order.
#include "app/OpcijeStranica.h"
#include "app/PocetnaKontrole.h"
#include "app/TPocetna.h"

#include <QSignalBlocker>

// The kinds are added with the combo's signals blocked, so no change handler or fill runs while
// the combo fills.
void TPocetna::FillVrsteNaloga()
{
    const QList<StavkaSifarnika> vrste = bazaNaloga.VrsteNaloga();
    const QSignalBlocker block(nalozi.NalogVrste);
    nalozi.NalogVrste->clear();
    for (const StavkaSifarnika &v : vrste)
        nalozi.NalogVrste->addItem(v.naziv.toUpper(), v.id);
    // The combo stays at -1 unless applyPosition succeeds with the saved id_vrste. Only then is
    // id_vrste marked as applied, which has it written back at exit.
    nalozi.NalogVrste->setCurrentIndex(-1);
    if (applyPosition(nalozi.NalogVrste, m_procitaneOpcije.id_vrste))
        opcijaPrimenjena(QStringLiteral("id_vrste"));
}

void TPocetna::FillStatusi()
{
    const QList<StavkaSifarnika> statusi = bazaNaloga.Statusi();
    {
        const QSignalBlocker block(nalozi.NalogStatus);
        nalozi.NalogStatus->clear();
        for (const StavkaSifarnika &s : statusi)
            nalozi.NalogStatus->addItem(s.naziv.toUpper(), s.id);
        nalozi.NalogStatus->setCurrentIndex(-1);
    }
    // The options page receives the same status list.
    m_stranicaOpcija->postaviStatuse(statusi);
}

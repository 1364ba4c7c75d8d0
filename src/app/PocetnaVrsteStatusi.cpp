// The kind and status lists, read from their tables in table order.
#include "app/OpcijeStranica.h"
#include "app/PocetnaKontrole.h"
#include "app/TPocetna.h"

#include <QSignalBlocker>

void TPocetna::FillVrsteNaloga()
{
    const QList<StavkaSifarnika> vrste = bazaNaloga.VrsteNaloga();
    const QSignalBlocker block(nalozi.NalogVrste);
    nalozi.NalogVrste->clear();
    for (const StavkaSifarnika &v : vrste)
        nalozi.NalogVrste->addItem(v.naziv.toUpper(), v.id);
    nalozi.NalogVrste->setCurrentIndex(-1);
    if (applyPosition(nalozi.NalogVrste, m_procitaneOpcije.id_vrste))
        opcijaPrimenjena(QStringLiteral("id_vrste"));
}

void TPocetna::FillStatusi()
{
    const QList<StavkaSifarnika> statusi = bazaNaloga.Statusi();
    QComboBox *const lists[] = {nalozi.NalogStatus, opcije.OpcijeOnPrintStatus, opcije.OpcijeOnExportStatus};
    for (QComboBox *c : lists) {
        const QSignalBlocker block(c);
        c->clear();
        for (const StavkaSifarnika &s : statusi)
            c->addItem(c == nalozi.NalogStatus ? s.naziv.toUpper() : s.naziv, s.id);
        c->setCurrentIndex(-1);
    }
}

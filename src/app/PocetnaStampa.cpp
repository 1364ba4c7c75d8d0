// The print command: the selected orders on the dot-matrix road (each copy one job), the
// report road with its preview, or the third kind's text road; then the status after printing.
#include "app/OpcijeStranica.h"
#include "app/PocetnaKontrole.h"
#include "app/TPocetna.h"
#include "data/NaloziModel.h"

#include "platform/ErrorDispatch.h"
#include "platform/Prompts.h"
#include "printing/DotMatrixRun.h"
#include "printing/IzvestajNaloga.h"
#include "printing/TekstTreceVrste.h"

#include <QCoreApplication>

void TPocetna::setupStampa()
{
    connect(nalozi.BitBtn13, &QPushButton::clicked, this, [this] { BitBtn13Click(); });
    connect(meniji.MenuItem14, &QAction::triggered, this, [this] { MenuItem14Click(); });
}

void TPocetna::BitBtn13Click()
{
    const errors::Command komanda(QStringLiteral("Štampa nije završena i status naloga nije promenjen"),
                                  QStringLiteral("Nalozi su odštampani i status im je promenjen"));
    if (SelektovaniRedNaloga() < 0)
        return;
    QCoreApplication::processEvents();
    const SnimakOpcija o = m_stranicaOpcija->uzmi();
    const int n = o.BrKopija;
    if (!o.BrKopijaNaloga) {
        PrintNalozi(n, o);
        return;
    }
    QString odgovor = QString::number(n);
    if (!prompts().input(QStringLiteral("Provera"), QStringLiteral("Molimo Vas da unesete broj kopija naloga:"),
                         odgovor))
        return;
    bool ok = false;
    const int kopije = odgovor.trimmed().toInt(&ok);
    if (!ok)
        return;  // not a whole number: nothing happens
    PrintNalozi(kopije, o);
}

void TPocetna::MenuItem14Click() { BitBtn13Click(); }

void TPocetna::PrintNalozi(qint32 kopije) { PrintNalozi(kopije, m_stranicaOpcija->uzmi()); }

void TPocetna::PrintNalozi(qint32 kopije, const SnimakOpcija &o)
{
    const QList<qint32> ids = SelektovaniIdNaloga();
    const bool trecaVrsta = nalozi.NalogVrste->currentIndex() == 2;
    const bool matricni = o.PrinterVirTip == 0;

    if (!matricni && trecaVrsta) {
        // No status change on this road.
        StampajTrecuVrstu(bazaNaloga.NaloziZaStampu(ids), kopije, env().programDir, env().locale,
                          [this](const QList<QByteArray> &linije) { PrintTextLines(linije); });
        return;
    }
    if (!matricni) {
        // The whole list is read before the preview's event loop starts.
        const QList<Nalog> zaStampu = bazaNaloga.NaloziZaStampu(ids);
        const PodesavanjaIzvestaja p = PodesavanjaIzvestaja::izOpcija(o, o.margine, env().programDir, env().locale);
        // Only printing from the preview moves the orders on, without a message.
        if (StampajIzvestaj(zaStampu, nalozi.NalogVrste->currentIndex(), kopije, p, this))
            StatusNakonStampe(ids, false, o);
        return;
    }

    // Each order is printed as it is read (no window opens meanwhile); the status changes
    // only once the reading and every job have ended.
    printDotMatrix([&](const NaNalog &naNalog) { bazaNaloga.NaloziZaStampu(ids, naNalog); }, kopije, trecaVrsta,
                   DotMatrixSettings::izOpcija(o, o.stampac, env().programDir, env().locale));
    StatusNakonStampe(ids, true, o);
}

void TPocetna::PrintTextLines(const QList<QByteArray> &linije)
{
    StampajTekstLinije(m_stranicaOpcija->uzmi().stampac, linije);
}

// The printed orders move to the status chosen in the options and leave the list.
void TPocetna::StatusNakonStampe(const QList<qint32> &ids, bool poruka, const SnimakOpcija &o)
{
    const int p = o.id_onprintstatus;
    if (p <= 0)
        return;
    SetStatusNaloga(p, ids);
    modelNaloga()->ukloniNaloge(ids);  // the printed ones, whatever is selected now
    if (poruka)
        dlg::info(QStringLiteral("Nalozi su promenili status u \"") + o.statusPosleStampe + QStringLiteral("\""));
}

// The print command: the selected orders on the dot-matrix road (each copy one job), the
// report road with its preview, or the third kind's text road; then the status after printing.
#include "app/PocetnaKontrole.h"
#include "app/TPocetna.h"
#include "data/NaloziModel.h"

#include "platform/Prompts.h"
#include "printing/DotMatrixRun.h"
#include "printing/IzvestajNaloga.h"
#include "printing/TekstTreceVrste.h"

#include <QCoreApplication>

void TPocetna::setupStampaIIzvoz()
{
    connect(nalozi.BitBtn13, &QPushButton::clicked, this, [this] { BitBtn13Click(); });
    connect(meniji.MenuItem14, &QAction::triggered, this, [this] { MenuItem14Click(); });
    for (QAction *a : {meniji.MenuItem44, meniji.MenuItem45, meniji.MenuItem46, meniji.MenuItem47, meniji.MenuItem48,
                       meniji.MenuItem49, meniji.MenuItem50, meniji.MenuItem51, meniji.MenuItem52, meniji.MenuItem53})
        connect(a, &QAction::triggered, this, [this, a] { MenuItem44Click(a->data().toInt()); });
}

void TPocetna::BitBtn13Click()
{
    if (SelektovaniRedNaloga() < 0)
        return;
    QCoreApplication::processEvents();
    const int n = opcije.BrKopijaVir->value();
    if (!opcije.BrKopijaNaloga->isChecked()) {
        PrintNalozi(n);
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
    PrintNalozi(kopije);
}

void TPocetna::MenuItem14Click() { BitBtn13Click(); }

void TPocetna::PrintNalozi(qint32 kopije)
{
    const QList<qint32> ids = SelektovaniIdNaloga();
    const bool trecaVrsta = nalozi.NalogVrste->currentIndex() == 2;
    const bool matricni = opcije.StampacVirTip->currentIndex() == 0;

    const QList<Nalog> zaStampu = bazaNaloga.NaloziZaStampu(ids);

    if (!matricni && trecaVrsta) {
        // No status change on this road.
        StampajTrecuVrstu(zaStampu, kopije, env().programDir, env().locale,
                          [this](const QList<QByteArray> &linije) { PrintTextLines(linije); });
        return;
    }
    if (!matricni) {
        PodesavanjaIzvestaja p;
        p.stampac = opcije.StampacVir->currentIndex();
        p.papirVel = opcije.PapirVel->currentIndex();
        p.papirOrent = opcije.PapirOrent->currentIndex();
        p.papirTip = opcije.PapirTip->currentIndex();
        p.marginaTop = opcije.MariginaTop->value();
        p.marginaLeft = opcije.MariginaLeft->value();
        p.prikazLinije = opcije.PrikazLinije->isChecked();
        p.programDir = env().programDir;
        p.locale = env().locale;
        // Only printing from the preview moves the orders on, without a message.
        if (StampajIzvestaj(zaStampu, nalozi.NalogVrste->currentIndex(), kopije, p, this))
            StatusNakonStampe(ids, false);
        return;
    }

    DotMatrixSettings podesavanja;
    podesavanja.printerName = opcije.StampacVir->currentText();
    podesavanja.printerIndex = opcije.StampacVir->currentIndex();
    podesavanja.latinica = opcije.vrPismoMatricniLatinica->isChecked();
    podesavanja.cirilica = opcije.vrPismoMatricniCirilica->isChecked();
    podesavanja.programDir = env().programDir;
    podesavanja.locale = env().locale;
    printDotMatrix(zaStampu, kopije, trecaVrsta, podesavanja);
    StatusNakonStampe(ids, true);
}

void TPocetna::PrintTextLines(const QList<QByteArray> &linije)
{
    StampajTekstLinije(opcije.StampacVir->currentText(), linije);
}

// The printed orders move to the status chosen in the options and leave the list.
void TPocetna::StatusNakonStampe(const QList<qint32> &ids, bool poruka)
{
    const int p = opcije.OpcijeOnPrintStatus->currentIndex();
    if (p <= 0)
        return;
    SetStatusNaloga(p, ids);
    modelNaloga()->ukloniNaloge(ids);  // the printed ones, whatever is selected now
    if (poruka)
        dlg::info(QStringLiteral("Nalozi su promenili status u \"") + opcije.OpcijeOnPrintStatus->currentText()
                  + QStringLiteral("\""));
}

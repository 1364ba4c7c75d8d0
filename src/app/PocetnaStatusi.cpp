// Status changes of the selected orders and the copy of realized orders back into
// preparation.
#include "app/PocetnaKontrole.h"
#include "app/TPocetna.h"
#include "data/NaloziModel.h"

#include "dialogs/Tucitavanje.h"
#include "platform/ErrorDispatch.h"
#include "platform/Prompts.h"

#include <QAction>

void TPocetna::setupStatusi()
{
    connect(meniji.MenuItem30, &QAction::triggered, this, [this] { MenuItem30Click(); });
    connect(meniji.MenuItem31, &QAction::triggered, this, [this] { MenuItem31Click(); });
    connect(meniji.MenuItem26, &QAction::triggered, this, [this] { MenuItem26Click(); });
    connect(meniji.MenuItem27, &QAction::triggered, this, [this] { MenuItem27Click(); });
    connect(meniji.MenuItem28, &QAction::triggered, this, [this] { MenuItem28Click(); });
}

void TPocetna::SetStatusNaloga(qint32 pozicija, const QList<qint32> &ids) { bazaNaloga.PostaviStatus(pozicija, ids); }

// The selected orders move to the status at `pozicija` and so leave the list, which
// shows another status; the list changes only once the change is committed.
void TPocetna::PromeniStatusSelektovanih(qint32 pozicija)
{
    const errors::Command komanda(QStringLiteral("Promena statusa nije izvršena i nijedan nalog nije promenjen"),
                                  QStringLiteral("Status selektovanih naloga je promenjen"));
    const PleaseWait pleaseWait(ucitavanje);
    const QList<qint32> ids = SelektovaniIdNaloga();
    SetStatusNaloga(pozicija, ids);
    modelNaloga()->ukloniNaloge(ids);
}

void TPocetna::MenuItem30Click() { PromeniStatusSelektovanih(1); }
void TPocetna::MenuItem31Click() { PromeniStatusSelektovanih(2); }
void TPocetna::MenuItem26Click() { PromeniStatusSelektovanih(2); }
void TPocetna::MenuItem27Click() { PromeniStatusSelektovanih(0); }

void TPocetna::MenuItem28Click()
{
    const errors::Command komanda(QStringLiteral("Kopiranje u pripremu nije izvršeno i nijedan nalog nije kopiran"),
                                  QStringLiteral("Nalozi su kopirani u pripremu"));
    if (SelektovaniRedNaloga() < 0)
        return;
    bazaNaloga.KopirajUPripremu(SelektovaniIdNaloga());
    dlg::info(QStringLiteral("Nalozi su kopirani u pripremu."));
}

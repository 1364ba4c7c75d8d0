// Status changes of the selected orders and the copy of realized orders back into
// preparation.
#include "app/PocetnaKontrole.h"
#include "app/TPocetna.h"

#include "dialogs/Tucitavanje.h"
#include "platform/Prompts.h"

void TPocetna::SetStatusNaloga(qint32 pozicija, const QList<qint32> &ids) { bazaNaloga.PostaviStatus(pozicija, ids); }

// The selected orders move to the status at `pozicija` and so leave the list, which
// shows another status; the list changes only once the change is committed.
void TPocetna::PromeniStatusSelektovanih(qint32 pozicija)
{
    const Cekanje cekanje;
    SetStatusNaloga(pozicija, SelektovaniIdNaloga());
    UkloniSelektovaneNaloge();
}

void TPocetna::MenuItem30Click() { PromeniStatusSelektovanih(1); }
void TPocetna::MenuItem31Click() { PromeniStatusSelektovanih(2); }
void TPocetna::MenuItem26Click() { PromeniStatusSelektovanih(2); }
void TPocetna::MenuItem27Click() { PromeniStatusSelektovanih(0); }

void TPocetna::MenuItem28Click()
{
    if (SelektovaniRedNaloga() < 0)
        return;
    bazaNaloga.KopirajUPripremu(SelektovaniIdNaloga());
    dlg::info(QStringLiteral("Nalozi su kopirani u pripremu."));
}

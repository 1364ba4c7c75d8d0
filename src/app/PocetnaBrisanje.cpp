// Deletion of the selected orders (soft: the rows stay with obrisan set) and removal of
// duplicate orders among the rows of the list's filter (for good).
#include "app/PocetnaKontrole.h"
#include "app/TPocetna.h"
#include "data/NaloziModel.h"

#include "platform/ErrorDispatch.h"
#include "platform/Prompts.h"

#include <QAction>
#include <QPushButton>

void TPocetna::setupBrisanje()
{
    connect(nalozi.BitBtn11, &QPushButton::clicked, this, [this] { BitBtn11Click(); });
    connect(meniji.MenuItem40, &QAction::triggered, this, [this] { MenuItem40Click(); });
}

// With no selected row the command ends before asking; otherwise only a Yes answer goes on.
void TPocetna::BitBtn11Click()
{
    const errors::Command komanda(QStringLiteral("Brisanje nije izvršeno i nijedan nalog nije obrisan"),
                                  QStringLiteral("Selektovani nalozi su obrisani"));
    if (SelektovaniRedNaloga() < 0)
        return;
    if (prompts().message(QStringLiteral("Provera"), QStringLiteral("Sigurno želite obrisati selektovane stavke?"),
                          Prompts::Icon::Warning, QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // The ids are taken after the question, so they match the selection as it stands when the user
    // confirms.
    const QList<qint32> ids = SelektovaniIdNaloga();
    bazaNaloga.ObrisiNaloge(ids);
    // Only what is stored leaves the list.
    modelNaloga()->ukloniNaloge(ids);
}

void TPocetna::MenuItem40Click()
{
    const errors::Command komanda(QStringLiteral("Brisanje duplih naloga nije izvršeno i nijedan nalog nije obrisan"),
                                  QStringLiteral("Dupli nalozi su obrisani"));
    // Only Ok goes on; No or closing the box ends the command.
    if (prompts().message(QStringLiteral("Upozorenje"),
                          QStringLiteral("Ova opcija briše sve duple naloge sa liste, da li ste sigurni da to želite?"),
                          Prompts::Icon::Warning, QMessageBox::No | QMessageBox::Ok)
        != QMessageBox::Ok)
        return;
    // Duplicates are looked for among the rows that the list's current filter values select; the
    // list is then reloaded as its reload button does.
    bazaNaloga.ObrisiDupleNaloge(VrednostiFilteraNaloga());
    SpeedButton4Click();
}

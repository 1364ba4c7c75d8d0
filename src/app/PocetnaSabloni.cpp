// Order templates: the selected orders saved as a new template or added to an existing
// one, and a template's orders loaded back into preparation. The template is chosen in
// the pick-from-list dialog, which can also delete templates.
#include "app/PocetnaKontrole.h"
#include "app/TPocetna.h"

#include "dialogs/TFindObj.h"
#include "platform/ErrorDispatch.h"
#include "platform/Prompts.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>

void TPocetna::setupSabloni()
{
    connect(meniji.MenuItem34, &QAction::triggered, this, [this] { MenuItem34Click(); });
    connect(meniji.MenuItem38, &QAction::triggered, this, [this] { MenuItem38Click(); });
    connect(meniji.MenuItem39, &QAction::triggered, this, [this] { MenuItem39Click(); });
    connect(nalozi.BitBtn14, &QPushButton::clicked, this, [this] { BitBtn14Click(); });
}

void TPocetna::MenuItem34Click() {}

std::optional<StavkaSifarnika> TPocetna::IzborSablona(const QString &naslov)
{
    TFindObj find(&bazaNaloga, this);
    find.setWindowTitle(naslov);
    find.BitBtn4->setVisible(true);
    find.Lista->clear();
    for (const StavkaSifarnika &s : bazaSablona.Sabloni())
        find.addItem(s.naziv, s.id);
    find.bindFilter();
    if (find.exec() != QDialog::Accepted)
        return std::nullopt;
    return StavkaSifarnika{find.chosenValue().toInt(), find.Lista->currentItem()->text()};
}

void TPocetna::MenuItem38Click()
{
    const errors::Command komanda(QStringLiteral("Šablon nije snimljen"), QStringLiteral("Šablon je snimljen"));
    if (SelektovaniRedNaloga() < 0)
        return;
    QString naziv;
    if (!prompts().input(QStringLiteral("Snimanje šablona"), QStringLiteral("Unesite naiv šablona:"), naziv)
        || naziv.isEmpty())
        return;
    bazaSablona.SnimiNoviSablon(naziv, SelektovaniIdNaloga());
    dlg::info(QStringLiteral("Uspešno ste kreirali novi šablon \"%1\" .").arg(naziv));
}

void TPocetna::MenuItem39Click()
{
    const errors::Command komanda(QStringLiteral("Nalozi nisu dodati u šablon"),
                                  QStringLiteral("Nalozi su dodati u šablon"));
    // The selection is read only once a template is chosen; an empty one copies nothing.
    const std::optional<StavkaSifarnika> sablon = IzborSablona(QStringLiteral("IZBOR ŠABLONA"));
    if (!sablon)
        return;
    bazaSablona.DodajUSablon(sablon->id, SelektovaniIdNaloga());
    dlg::info(QStringLiteral("Uspešno ste snimili naloge u šablon \"%1\" .").arg(sablon->naziv));
}

void TPocetna::BitBtn14Click()
{
    const errors::Command komanda(QStringLiteral("Nalozi šablona nisu kopirani u pripremu"),
                                  QStringLiteral("Nalozi šablona su kopirani u pripremu"));
    const std::optional<StavkaSifarnika> sablon = IzborSablona(QStringLiteral("PRETAGA ŠABLONA"));
    if (!sablon)
        return;
    bazaSablona.UcitajSablon(sablon->id);
    dlg::info(QStringLiteral("Nalozi su kopirani u pripremu."));
    // The new orders are shown as the filter finds them, whether AutoFil is ticked or not.
    SpeedButton4Click();
}

// The order list's workbook export and the spreadsheet imports of clients and orders.
#include "app/PocetnaKontrole.h"
#include "app/TPocetna.h"

#include "app/KomandeIzvoza.h"
#include "dialogs/Tucitavanje.h"
#include "exchange/UvozExcel.h"
#include "platform/ErrorDispatch.h"
#include "platform/Prompts.h"

void TPocetna::setupExcel()
{
    connect(meniji.MenuItem16, &QAction::triggered, this, [this] { MenuItem16Click(); });
    connect(meniji.MenuItem41, &QAction::triggered, this, [this] { MenuItem41Click(); });
    connect(meniji.MenuItem42, &QAction::triggered, this, [this] { MenuItem42Click(); });
    connect(meniji.MenuItem7, &QAction::triggered, this, [this] { MenuItem7Click(); });
    connect(komitenti.BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
}

void TPocetna::MenuItem16Click()
{
    const errors::Command komanda(QStringLiteral("Izvoz u Excel nije izvršen"));
    // The workbook holds the orders that the list's current filter values select.
    IzvozListeUExcel(bazaExcel, VrednostiFilteraNaloga());
}

// A second menu entry that runs the same export.
void TPocetna::MenuItem41Click() { MenuItem16Click(); }

// A third menu entry that runs the same export.
void TPocetna::MenuItem42Click() { MenuItem16Click(); }

void TPocetna::MenuItem7Click()
{
    const errors::Command komanda(QStringLiteral("Uvoz nije izvršen i nijedan red nije upisan"),
                                  QStringLiteral("Uvoz je izvršen i svi redovi su upisani"));
    // An empty name (the dialog cancelled) ends the command with nothing read.
    const QString fajl = prompts().openFileName(ZahtevOpenDialog1());
    if (fajl.isEmpty())
        return;
    {
        const PleaseWait pleaseWait(ucitavanje);
        // The orders are imported as the kind at the order-kind list's current position; the wait
        // indicator covers only the import.
        UveziNalogeIzFajla(fajl, nalozi.NalogVrste->currentIndex(), bazaExcel, env().locale);
    }
    // The list is refilled after the indicator has closed, and only when the import returned
    // without an error.
    FillNalozi();
}

void TPocetna::BitBtn4Click()
{
    const errors::Command komanda(QStringLiteral("Uvoz komitenata nije izvršen i nijedan komitent nije upisan"),
                                  QStringLiteral("Uvoz komitenata je izvršen i svi komitenti su upisani"));
    const QString fajl = prompts().openFileName(ZahtevOpenDialog1());
    if (fajl.isEmpty())
        return;
    {
        const PleaseWait pleaseWait(ucitavanje);
        // The wait indicator closes at the end of this block, before the client list is refilled.
        UveziKomitenteIzFajla(fajl, bazaExcel, env().locale);
    }
    FillKomitenti();
}

void TPocetna::ListaPrimaocaKeyDown(int key)
{
    // The Insert key on that list starts the client import.
    if (key == Qt::Key_Insert)
        BitBtn4Click();
}

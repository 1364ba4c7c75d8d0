// The address files of the selected orders: the envelope address file ("Izvoz u datoteku
// (*.dat) - (koverte)") and the payee text file of the hidden entry "Halkom".
#include "app/NaloziStranica.h"
#include "app/OpcijeStranica.h"
#include "app/PocetnaKontrole.h"
#include "app/TPocetna.h"

#include "data/NaloziModel.h"
#include "dialogs/Tucitavanje.h"
#include "exchange/AdreseKoverti.h"
#include "exchange/FajlPrimalaca.h"
#include "platform/ErrorDispatch.h"
#include "platform/Prompts.h"

#include <QAction>

namespace {

// The main window's save dialog "Sačuvaj u" with a filter and nothing else set: no
// proposed name, no default extension, no question before an existing file is replaced.
FileDialogRequest SaveDialog1(const QString &filter)
{
    FileDialogRequest r;
    r.title = QStringLiteral("Sačuvaj u");
    r.filter = filter;
    r.overwritePrompt = false;
    return r;
}

}  // namespace

void TPocetna::setupAdrese()
{
    connect(meniji.MenuItem36, &QAction::triggered, this, [this] { MenuItem36Click(); });
    connect(meniji.MenuItem37, &QAction::triggered, this, [this] { MenuItem37Click(); });
    connect(meniji.MenuItem33, &QAction::triggered, this, [this] { MenuItem33Click(); });
}

void TPocetna::MenuItem36Click()
{
    const errors::Command komanda(QStringLiteral("Fajl adresa za koverte nije snimljen"));
    ExportDatFile();
}

void TPocetna::MenuItem37Click()
{
    const errors::Command komanda(QStringLiteral("Fajl adresa za koverte nije snimljen"));
    m_stranicaNaloga->selektujSve();
    ExportDatFile();
}

void TPocetna::ExportDatFile()
{
    const QList<qint32> ids = SelektovaniIdNaloga();
    if (ids.isEmpty())
        return;
    // "Data file (.dat)|*.dat" in the form of a Qt filter.
    const QString fileName = prompts().saveFileName(SaveDialog1(QStringLiteral("Data file (.dat) (*.dat)")));
    if (fileName.isEmpty())
        return;
    QList<qint32> redovi;
    redovi.reserve(modelNaloga()->rowCount());
    for (int red = 0; red < modelNaloga()->rowCount(); ++red)
        redovi.append(modelNaloga()->nalog(red).Id);
    const StranaKoverte strana =
        m_stranicaOpcija->uzmi().PlatilacPrimalac == 0 ? StranaKoverte::Platilac : StranaKoverte::Primalac;
    SnimiAdrese(
        fileName, redovi, [&](const NaNalog &naNalog) { bazaNaloga.NaloziZaKoverte(ids, naNalog); }, strana);
}

void TPocetna::MenuItem33Click()
{
    const errors::Command komanda(QStringLiteral("Fajl primalaca nije snimljen"));
    const QList<qint32> ids = SelektovaniIdNaloga();
    if (ids.isEmpty())
        return;
    const PleaseWait pleaseWait(ucitavanje);
    const QString fileName = PutanjaFajlaPrimalaca(env().programDir, env().now());
    // All the selected orders in the database's order, as the print command reads them.
    SnimiPrimaoce(fileName, [&](const NaNalog &naNalog) { bazaNaloga.NaloziZaStampu(ids, naNalog); });
}

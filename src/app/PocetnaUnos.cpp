// Entering a new order and correcting the order of the list's selected row, through the
// order dialog; the list is kept in step without a refill once the order is stored.
#include "app/PocetnaKontrole.h"
#include "app/TPocetna.h"
#include "data/KoloneNaloga.h"
#include "data/NaloziModel.h"
#include "dialogs/TAddNalogPrenos.h"
#include "platform/widgets/TJLabeledIntegerEdit.h"
#include "platform/widgets/TLabeledEdit.h"

// The dialog searches the registers and reads two of the options.
NalogDialogContext TPocetna::kontekstDijalogaNaloga()
{
    NalogDialogContext c;
    c.Registri = &bazaRegistara;
    c.BlankoNalog = opcije.BlankoNalog->isChecked();
    c.AutoKorekcijaRN = opcije.AutoKorekcijaRN->isChecked();
    return c;
}

void TPocetna::setupUnosIStatusi()
{
    connect(nalozi.BitBtn10, &QPushButton::clicked, this, [this] { BitBtn10Click(); });
    connect(nalozi.BitBtn12, &QPushButton::clicked, this, [this] { BitBtn12Click(); });
    connect(meniji.MenuItem30, &QAction::triggered, this, [this] { MenuItem30Click(); });
    connect(meniji.MenuItem31, &QAction::triggered, this, [this] { MenuItem31Click(); });
    connect(meniji.MenuItem26, &QAction::triggered, this, [this] { MenuItem26Click(); });
    connect(meniji.MenuItem27, &QAction::triggered, this, [this] { MenuItem27Click(); });
    connect(meniji.MenuItem28, &QAction::triggered, this, [this] { MenuItem28Click(); });
}

void TPocetna::BitBtn10Click()
{
    // Without a kind (an empty kind table) there is nothing to enter an order of.
    const int pozicijaVrste = nalozi.NalogVrste->currentIndex();
    if (pozicijaVrste < 0)
        return;
    const int idVrste = nalozi.NalogVrste->currentData().toInt();

    Nalog sacuvan;
    const TAddNalogPrenos *dijalog = nullptr;
    NalogDialogContext uDijalog = kontekstDijalogaNaloga();
    uDijalog.Sacuvaj = [&](const Nalog &n) {
        sacuvan = n;
        sacuvan.id = bazaNaloga.UnesiNalog(idVrste, n, dijalog->odobrenjePrikazano());
    };
    TAddNalogPrenos d(uDijalog, this);
    dijalog = &d;
    d.PrepareNalogDialog(idVrste);
    d.valuta->setText(opcije.Valuta->text());
    d.sifra->setValue(PocetnaSifraPlacanja(pozicijaVrste, opcije.sifPlPrenos->text(), opcije.sifPlUplata->text()));
    if (d.exec() != QDialog::Accepted)
        return;

    TNalozi red;
    red.Id = sacuvan.id;
    red.Iznos = sacuvan.iznos;
    modelNaloga()->dodajRed(red, StavkaIzNaloga(sacuvan));
}

void TPocetna::BitBtn12Click()
{
    const int red = SelektovaniRedNaloga();
    if (red < 0)
        return;
    const qint32 id = modelNaloga()->nalog(red).Id;
    if (nalozi.NalogVrste->currentIndex() < 0)
        return;
    const int idVrste = nalozi.NalogVrste->currentData().toInt();

    Nalog sacuvan;
    NalogDialogContext uDijalog = kontekstDijalogaNaloga();
    uDijalog.Sacuvaj = [&](const Nalog &n) {
        bazaNaloga.IspraviNalog(id, n);
        sacuvan = n;
    };
    TAddNalogPrenos d(uDijalog, this);
    d.PrepareNalogDialog(idVrste);
    d.postaviNalog(bazaNaloga.ProcitajNalog(id));
    if (d.exec() != QDialog::Accepted)
        return;

    const int sada = modelNaloga()->redNaloga(id);
    if (sada < 0)
        return;
    modelNaloga()->postaviStavku(sada, StavkaIzNaloga(sacuvan));
    modelNaloga()->postaviIznos(sada, sacuvan.iznos);
}

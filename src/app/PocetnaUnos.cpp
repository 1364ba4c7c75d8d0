// Entering a new order and correcting the order of the list's selected row, through the
// order dialog; the list is kept in step without a refill once the order is stored.
#include "app/OpcijeStranica.h"
#include "app/PocetnaKontrole.h"
#include "app/TPocetna.h"
#include "data/KoloneNaloga.h"
#include "data/NaloziModel.h"
#include "dialogs/TAddNalogPrenos.h"
#include "platform/ErrorDispatch.h"

void TPocetna::setupUnos()
{
    connect(nalozi.BitBtn10, &QPushButton::clicked, this, [this] { BitBtn10Click(); });
    connect(nalozi.BitBtn12, &QPushButton::clicked, this, [this] { BitBtn12Click(); });
}

// The order's kind passed on is the combo's item data, while its position picks the dialog's
// starting values.
void TPocetna::BitBtn10Click()
{
    const errors::Command komanda(QStringLiteral("Unos naloga nije izvršen i nalog nije upisan"),
                                  QStringLiteral("Nalog je upisan"));
    // Without a kind (an empty kind table) there is nothing to enter an order of.
    const int pozicijaVrste = nalozi.NalogVrste->currentIndex();
    if (pozicijaVrste < 0)
        return;
    const int idVrste = nalozi.NalogVrste->currentData().toInt();

    // The options are taken once, so the context and the starting values come from the same
    // snapshot.
    const SnimakOpcija o = m_stranicaOpcija->uzmi();
    Nalog sacuvan;
    // dijalog is null while the context is built. Sacuvaj runs only from inside exec, and by then
    // it points at d.
    const TAddNalogPrenos *dijalog = nullptr;
    NalogDialogContext uDijalog = NalogDialogContext::izOpcija(o, &bazaRegistara);
    uDijalog.Sacuvaj = [&](const Nalog &n) {
        sacuvan = n;
        // The stored copy takes the id returned by UnesiNalog, which the new list row needs.
        sacuvan.id = bazaNaloga.UnesiNalog(idVrste, n, dijalog->odobrenjePrikazano());
    };
    TAddNalogPrenos d(uDijalog, this);
    dijalog = &d;
    d.PrepareNalogDialog(idVrste);
    d.postaviPocetneVrednosti(o, pozicijaVrste);
    if (d.exec() != QDialog::Accepted)
        return;

    // The new row goes into the model directly with its id and amount, without a refill.
    TNalozi red;
    red.Id = sacuvan.id;
    red.Iznos = sacuvan.iznos;
    modelNaloga()->dodajRed(red, StavkaIzNaloga(sacuvan));
}

void TPocetna::BitBtn12Click()
{
    const errors::Command komanda(QStringLiteral("Korekcija naloga nije izvršena i nalog nije promenjen"),
                                  QStringLiteral("Korekcija naloga je upisana"));
    // Nothing happens when no row is selected or no kind is current.
    const int red = SelektovaniRedNaloga();
    if (red < 0)
        return;
    // The id is read before the dialog opens and is the key for both the correction and finding
    // the row afterwards.
    const qint32 id = modelNaloga()->nalog(red).Id;
    if (nalozi.NalogVrste->currentIndex() < 0)
        return;
    const int idVrste = nalozi.NalogVrste->currentData().toInt();

    Nalog sacuvan;
    NalogDialogContext uDijalog = NalogDialogContext::izOpcija(m_stranicaOpcija->uzmi(), &bazaRegistara);
    // Sacuvaj writes the correction under the id and keeps the entered values for the list update.
    uDijalog.Sacuvaj = [&](const Nalog &n) {
        bazaNaloga.IspraviNalog(id, n);
        sacuvan = n;
    };
    TAddNalogPrenos d(uDijalog, this);
    d.PrepareNalogDialog(idVrste);
    d.postaviNalog(bazaNaloga.ProcitajNalog(id));
    if (d.exec() != QDialog::Accepted)
        return;

    // The row is found again by id after the dialog closes. If the order is no longer in the list,
    // the list is left as it is.
    const int sada = modelNaloga()->redNaloga(id);
    if (sada < 0)
        return;
    // Only the row's item and amount are refreshed in place.
    modelNaloga()->postaviStavku(sada, StavkaIzNaloga(sacuvan));
    modelNaloga()->postaviIznos(sada, sacuvan.iznos);
}

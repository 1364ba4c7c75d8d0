// The clients page's handlers, and the order-list command that creates clients from the
// parties of the selected orders.
#include "app/DogadjajiListe.h"
#include "app/KomitentiStranica.h"
#include "app/TPocetna.h"

#include "app/PocetnaKontrole.h"

#include "dialogs/Tucitavanje.h"

void TPocetna::setupKomitenti()
{
    StranicaKomitenata = new KomitentiStranica(komitenti, bazaRegistara, this);
    new DogadjajiListe(
        komitenti.ListaPlatioca, [this](int key, Qt::KeyboardModifiers m) { return ListaPlatiocaKeyDown(key, m); },
        [this] { ListaPlatiocaDblClick(); });
    connect(komitenti.SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(komitenti.FindPlatioca, &QLineEdit::textChanged, this, [this] { FindPlatiocaChange(); });
    connect(komitenti.BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(komitenti.BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(komitenti.BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(meniji.MenuItem13, &QAction::triggered, this, [this] { MenuItem13Click(); });
}

void TPocetna::SpeedButton2Click() { FillKomitenti(); }

void TPocetna::FindPlatiocaChange()
{
    if (opcije.AutoFil->isChecked())
        SpeedButton2Click();
}

void TPocetna::BitBtn1Click() { StranicaKomitenata->novi(); }

void TPocetna::BitBtn3Click() { StranicaKomitenata->ispravi(); }

void TPocetna::BitBtn2Click() { StranicaKomitenata->obrisi(); }

void TPocetna::ListaPlatiocaDblClick() { BitBtn3Click(); }

bool TPocetna::ListaPlatiocaKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    bool uzet = true;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: BitBtn3Click(); break;
    case Qt::Key_Insert: BitBtn1Click(); break;
    case Qt::Key_Delete: BitBtn2Click(); break;
    default: uzet = false; break;
    }
    if (key == Qt::Key_A && modifiers.testFlag(Qt::AltModifier)) {
        StranicaKomitenata->selektujSve();
        uzet = true;
    }
    return uzet;
}

void TPocetna::MenuItem13Click()
{
    const QList<qint32> idovi = SelektovaniIdNaloga();
    if (idovi.isEmpty())
        return;
    const Cekanje cekanje;
    // No message, no refill: the new clients appear at the client list's next fill.
    bazaRegistara.UpisiKomitenteIzNaloga(idovi, nalozi.NalogVrste->currentIndex());
}

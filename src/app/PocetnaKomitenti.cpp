// The clients page's handlers, and the order-list command that creates clients from the
// parties of the selected orders.
#include "app/KomitentiStranica.h"
#include "app/OpcijeStranica.h"
#include "app/TPocetna.h"

#include "app/PocetnaKontrole.h"

#include "dialogs/Tucitavanje.h"
#include "platform/ErrorDispatch.h"

void TPocetna::setupKomitenti()
{
    DogadjajiListe::Rukovaoci dogadjaji;
    // The page's list hands its keys and double clicks to these handlers; the key handler says
    // whether it used the key.
    dogadjaji.taster = [this](int key, Qt::KeyboardModifiers m) { return ListaPlatiocaKeyDown(key, m); };
    dogadjaji.dvoklik = [this] { ListaPlatiocaDblClick(); };
    // The page lays its form onto the clients tab and works with bazaRegistara and the loading
    // dialog.
    m_stranicaKomitenata->postavi(main.TabKomitenti, this, bazaRegistara, *ucitavanje, std::move(dogadjaji));
    connect(komitenti.SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    // Every edit of the search text reads AutoFil from the options page, so turning it off stops
    // refills at the next keystroke.
    connect(komitenti.FindPlatioca, &QLineEdit::textChanged, this, [this] { FindPlatiocaChange(); });
    connect(komitenti.BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(komitenti.BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(komitenti.BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

void TPocetna::SpeedButton2Click()
{
    const errors::Command komanda(QStringLiteral("Lista komitenata nije učitana"));
    FillKomitenti();
}

void TPocetna::FindPlatiocaChange()
{
    if (m_stranicaOpcija->uzmi().AutoFil)
        SpeedButton2Click();
}

void TPocetna::BitBtn1Click()
{
    const errors::Command komanda(QStringLiteral("Unos komitenta nije izvršen i komitent nije upisan"),
                                  QStringLiteral("Komitent je upisan"));
    // The page does the entry, so this command's messages cover whatever novi writes.
    m_stranicaKomitenata->novi();
}

void TPocetna::BitBtn3Click()
{
    const errors::Command komanda(QStringLiteral("Korekcija komitenta nije izvršena i komitent nije promenjen"),
                                  QStringLiteral("Korekcija komitenta je upisana"));
    m_stranicaKomitenata->ispravi();
}

void TPocetna::BitBtn2Click()
{
    const errors::Command komanda(QStringLiteral("Brisanje nije izvršeno i nijedan komitent nije obrisan"),
                                  QStringLiteral("Selektovani komitenti su obrisani"));
    m_stranicaKomitenata->obrisi();
}

// A double click opens the correction of the selected client, as the correction button does.
void TPocetna::ListaPlatiocaDblClick() { BitBtn3Click(); }

bool TPocetna::ListaPlatiocaKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    bool uzet = true;
    // Return and Enter correct, Insert adds and Delete deletes; any other key is left to the list.
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: BitBtn3Click(); break;
    case Qt::Key_Insert: BitBtn1Click(); break;
    case Qt::Key_Delete: BitBtn2Click(); break;
    default: uzet = false; break;
    }
    // Checked after the switch, where Key_A fell to the default case, so Alt+A selects every
    // client and counts as used.
    if (key == Qt::Key_A && modifiers.testFlag(Qt::AltModifier)) {
        m_stranicaKomitenata->selektujSve();
        uzet = true;
    }
    return uzet;
}

void TPocetna::setupKomitentiIzNaloga()
{
    connect(meniji.MenuItem13, &QAction::triggered, this, [this] { MenuItem13Click(); });
}

void TPocetna::MenuItem13Click()
{
    // A failure midway keeps the clients written before it, as the second message says.
    const errors::Command komanda(
        QStringLiteral("Upis komitenata nije izvršen i nijedan komitent nije upisan"),
        QStringLiteral("Upis komitenata je prekinut, a komitenti upisani do tada ostaju u bazi"));
    const QList<qint32> idovi = SelektovaniIdNaloga();
    if (idovi.isEmpty())
        return;
    const PleaseWait pleaseWait(ucitavanje);
    // No message, no refill: the new clients appear at the client list's next fill.
    bazaRegistara.UpisiKomitenteIzNaloga(idovi, nalozi.NalogVrste->currentIndex());
}

// The payment-codes page's handlers.
#include "app/SifreStranica.h"
#include "app/TPocetna.h"

#include "app/PocetnaKontrole.h"
#include "platform/ErrorDispatch.h"

// The list's Return/Enter, Insert and Delete keys and its double click reach the same handlers as
// the page's buttons.
void TPocetna::setupSifre()
{
    DogadjajiListe::Rukovaoci dogadjaji;
    dogadjaji.taster = [this](int key, Qt::KeyboardModifiers m) { return ListaSifPlKeyDown(key, m); };
    dogadjaji.dvoklik = [this] { ListaSifPlDblClick(); };
    // The page receives the please-wait window itself, so its own fills show it.
    m_stranicaSifara->postavi(main.TabSifre, this, bazaRegistara, *ucitavanje, std::move(dogadjaji));
    connect(sifre.SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    // Every keystroke refills the list, whether or not AutoFil is ticked.
    connect(sifre.FindSifPl, &QLineEdit::textChanged, this, [this] { SpeedButton3Click(); });
    connect(sifre.BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(); });
    connect(sifre.BitBtn9, &QPushButton::clicked, this, [this] { BitBtn9Click(); });
    connect(sifre.BitBtn8, &QPushButton::clicked, this, [this] { BitBtn8Click(); });
}

// Both this button and every keystroke in the search box run this fill.
void TPocetna::SpeedButton3Click()
{
    const errors::Command komanda(QStringLiteral("Lista šifara plaćanja nije učitana"));
    FillSifrePlacanja();
}

// Each code command sets up errors::Command with a failure text and a success text before it calls
// the page.
void TPocetna::BitBtn7Click()
{
    const errors::Command komanda(QStringLiteral("Unos šifre plaćanja nije izvršen i šifra nije upisana"),
                                  QStringLiteral("Šifra plaćanja je upisana"));
    m_stranicaSifara->novi();
}

void TPocetna::BitBtn9Click()
{
    const errors::Command komanda(QStringLiteral("Korekcija šifre plaćanja nije izvršena i šifra nije promenjena"),
                                  QStringLiteral("Korekcija šifre plaćanja je upisana"));
    m_stranicaSifara->ispravi();
}

void TPocetna::BitBtn8Click()
{
    const errors::Command komanda(QStringLiteral("Brisanje šifre plaćanja nije izvršeno i šifra nije obrisana"),
                                  QStringLiteral("Šifra plaćanja je obrisana"));
    m_stranicaSifara->obrisi();
}

// A double click corrects, as Enter does.
void TPocetna::ListaSifPlDblClick() { BitBtn9Click(); }

// Modifiers are ignored, and any key other than these three returns false.
bool TPocetna::ListaSifPlKeyDown(int key, Qt::KeyboardModifiers)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: BitBtn9Click(); return true;
    case Qt::Key_Insert: BitBtn7Click(); return true;
    case Qt::Key_Delete: BitBtn8Click(); return true;
    default: return false;
    }
}

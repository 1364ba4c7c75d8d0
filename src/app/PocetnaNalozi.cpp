// The order list of the orders page: its filter, fill, sorting, keys, selection summary,
// popup menus and the availability of its buttons.
#include "app/NaloziStranica.h"
#include "app/OpcijeStranica.h"
#include "app/PocetnaKontrole.h"
#include "app/TPocetna.h"
#include "data/NaloziModel.h"

#include "dialogs/Tucitavanje.h"
#include "platform/ErrorDispatch.h"

#include <QHeaderView>
#include <QMenu>

// Every filter control (kind, status, search text, both dates) goes through NalogVrsteChange, so
// each one refills only when AutoFil is ticked. The no-date box first enables or disables the date
// pickers.
void TPocetna::setupNalozi()
{
    DogadjajiListe::Rukovaoci dogadjaji;
    dogadjaji.taster = [this](int key, Qt::KeyboardModifiers m) { return ListaNalogPrenosKeyDown(key, m); };
    dogadjaji.pustenTaster = [this] { UpdateStatusNalozi(); };  // ListaNalogPrenosKeyUp
    dogadjaji.pustenMis = [this] { UpdateStatusNalozi(); };  // ListaNalogPrenosMouseUp
    // ListaNalogPrenosDblClick: the correction; the list sees the double click too.
    dogadjaji.dvoklik = [this] { emit nalozi.BitBtn12->clicked(); };
    dogadjaji.dvoklikUzet = false;
    m_stranicaNaloga->postavi(main.TabNalozi, this, m_env.locale, std::move(dogadjaji));
    QTreeView *lista = nalozi.ListaNalogPrenos;
    connect(lista, &QAbstractItemView::clicked, this, [this] { UpdateStatusNalozi(); });  // ListaNalogPrenosClick
    // A header click passes the clicked section's index to the page's sort.
    connect(lista->header(), &QHeaderView::sectionClicked, this, [this](int k) { ListaNalogPrenosColumnClick(k); });

    connect(nalozi.NalogVrste, &QComboBox::activated, this, [this] { NalogVrsteChange(); });
    connect(nalozi.NalogStatus, &QComboBox::activated, this, [this] { NalogVrsteChange(); });
    connect(nalozi.FindNalog, &QLineEdit::textChanged, this, [this] { NalogVrsteChange(); });
    connect(nalozi.DatumOd, &FilterDatePicker::userChanged, this, [this] { NalogVrsteChange(); });
    connect(nalozi.DatumDo, &FilterDatePicker::userChanged, this, [this] { NalogVrsteChange(); });
    connect(nalozi.BezDatuma, &QCheckBox::toggled, this, [this] { BezDatumaChange(); });
    connect(nalozi.SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(meniji.PopupMenu1, &QMenu::aboutToShow, this, [this] { PopupMenu1Popup(); });
    connect(meniji.MenuItem9, &QAction::triggered, this, [this] { MenuItem9Click(); });
}

FilterNalogaVrednosti TPocetna::VrednostiFilteraNaloga() const
{
    // The filter is read from the page's controls, together with the Limit from the options at
    // this moment.
    return m_stranicaNaloga->vrednostiFiltera(m_stranicaOpcija->uzmi().Limit);
}

void TPocetna::FillNalozi()
{
    // The please-wait window stays up for the whole database read, until pleaseWait goes out of
    // scope.
    const PleaseWait pleaseWait(ucitavanje);
    // The rows are read straight into the page's own model.
    bazaNaloga.CitajListuNaloga(VrednostiFilteraNaloga(), *m_stranicaNaloga->model());
}

// The selection summary uses the currency from the options and the program's locale.
void TPocetna::UpdateStatusNalozi() { m_stranicaNaloga->azurirajStatus(m_stranicaOpcija->uzmi().valuta, m_env.locale); }

QList<int> TPocetna::SelektovaniRedoviNaloga() const { return m_stranicaNaloga->selektovaniRedovi(); }

QList<qint32> TPocetna::SelektovaniIdNaloga() const { return m_stranicaNaloga->selektovaniIdovi(); }

QString TPocetna::ListaIdNaloga() const { return m_stranicaNaloga->listaId(); }

int TPocetna::SelektovaniRedNaloga() const { return m_stranicaNaloga->selektovaniRed(); }

// The manual refresh fills whether AutoFil is ticked or not, and the command's text labels any
// failure during the fill or the status update.
void TPocetna::SpeedButton4Click()
{
    const errors::Command komanda(QStringLiteral("Lista naloga nije učitana"));
    FillNalozi();
    UpdateStatusNalozi();
}

void TPocetna::ListaNalogPrenosColumnClick(int kolona) { m_stranicaNaloga->sortirajPoKoloni(kolona); }

// Enter corrects, Insert adds, Delete deletes and Alt+A selects all, each returning true. Any
// other key, or A without Alt, returns false and is left to the list.
bool TPocetna::ListaNalogPrenosKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit nalozi.BitBtn12->clicked();  // the correction, whatever the button's state
        return true;
    case Qt::Key_Insert:
        emit nalozi.BitBtn10->clicked();  // a new order
        return true;
    case Qt::Key_Delete: BitBtn11Click(); return true;
    case Qt::Key_A:
        if (!modifiers.testFlag(Qt::AltModifier))
            return false;
        {
            // Selecting every row runs under the please-wait window. The status is not updated
            // here; it follows on the key release through pustenTaster.
            const PleaseWait pleaseWait(ucitavanje);
            m_stranicaNaloga->selektujSve();
            nalozi.ListaNalogPrenos->setFocus();
        }
        return true;
    default: return false;
    }
}

void TPocetna::MenuItem9Click()
{
    // The menu has no key release after it, so unlike Alt+A it updates the status itself.
    m_stranicaNaloga->selektujSve();
    nalozi.ListaNalogPrenos->setFocus();
    UpdateStatusNalozi();
}

// This form fills only when AutoFil is ticked in the options.
void TPocetna::NalogVrsteChange()
{
    const errors::Command komanda(QStringLiteral("Lista naloga nije učitana"));
    NalogVrsteChange(m_stranicaOpcija->uzmi().AutoFil);
}

void TPocetna::NalogVrsteChange(bool puni)
{
    // The page is adjusted to the current kind and status indexes first, also when no fill
    // follows.
    m_stranicaNaloga->prilagodiVrstiIStatusu(nalozi.NalogVrste->currentIndex(), nalozi.NalogStatus->currentIndex());
    if (puni) {
        FillNalozi();
        UpdateStatusNalozi();
    }
}

void TPocetna::OmoguciDatume() { m_stranicaNaloga->omoguciDatume(); }

// The date pickers are enabled or disabled before the change runs, so the fill sees their new
// state.
void TPocetna::BezDatumaChange()
{
    OmoguciDatume();
    NalogVrsteChange();
}

// The page prepares the popup's items just before it is shown.
void TPocetna::PopupMenu1Popup() { m_stranicaNaloga->pripremiPopupMenu1(); }

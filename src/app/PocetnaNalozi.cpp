// The order list of the orders page: its filter, fill, sorting, keys, selection summary,
// popup menus and the availability of its buttons.
#include "app/NaloziStranica.h"
#include "app/PocetnaKontrole.h"
#include "app/TPocetna.h"
#include "data/NaloziModel.h"

#include "dialogs/Tucitavanje.h"
#include "platform/NumberForms.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>

namespace {

// The list's events that the window handles: keys on the list, mouse releases and
// double clicks on its viewport.
class DogadjajiListeNaloga : public QObject
{
public:
    DogadjajiListeNaloga(TPocetna *w, QAbstractItemView *lista, QPushButton *korekcija)
        : QObject(w), m_w(w), m_lista(lista), m_korekcija(korekcija)
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto *k = static_cast<QKeyEvent *>(event);
            return m_w->ListaNalogPrenosKeyDown(k->key(), k->modifiers());
        }
        case QEvent::KeyRelease:  // ListaNalogPrenosKeyUp
            m_w->UpdateStatusNalozi();
            break;
        case QEvent::MouseButtonRelease:  // ListaNalogPrenosMouseUp
            if (watched == m_lista->viewport())
                m_w->UpdateStatusNalozi();
            break;
        case QEvent::MouseButtonDblClick:  // ListaNalogPrenosDblClick: the correction
            if (watched == m_lista->viewport())
                emit m_korekcija->clicked();
            break;
        default: break;
        }
        return false;
    }

private:
    TPocetna *m_w;
    QAbstractItemView *m_lista;
    QPushButton *m_korekcija;
};

}  // namespace

void TPocetna::setupNalozi()
{
    m_stranicaNaloga->postavi(main.TabNalozi, this, m_env.locale);
    QTreeView *lista = nalozi.ListaNalogPrenos;
    auto *dogadjaji = new DogadjajiListeNaloga(this, lista, nalozi.BitBtn12);
    lista->installEventFilter(dogadjaji);
    lista->viewport()->installEventFilter(dogadjaji);
    connect(lista, &QAbstractItemView::clicked, this, [this] { UpdateStatusNalozi(); });  // ListaNalogPrenosClick
    connect(lista->header(), &QHeaderView::sectionClicked, this, [this](int k) { ListaNalogPrenosColumnClick(k); });
    connect(lista, &QWidget::customContextMenuRequested, this, [this, lista](const QPoint &p) {
        if (QMenu *popup = m_stranicaNaloga->popup())
            popup->popup(lista->viewport()->mapToGlobal(p));
    });

    connect(nalozi.NalogVrste, &QComboBox::activated, this, [this] { NalogVrsteChange(); });
    connect(nalozi.NalogStatus, &QComboBox::activated, this, [this] { NalogVrsteChange(); });
    connect(nalozi.FindNalog, &QLineEdit::textChanged, this, [this] { NalogVrsteChange(); });
    connect(nalozi.DatumOd, &FilterDatePicker::userChanged, this, [this] { NalogVrsteChange(); });
    connect(nalozi.DatumDo, &FilterDatePicker::userChanged, this, [this] { NalogVrsteChange(); });
    connect(nalozi.SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(nalozi.BitBtn11, &QPushButton::clicked, this, [this] { BitBtn11Click(); });
    connect(meniji.PopupMenu1, &QMenu::aboutToShow, this, [this] { PopupMenu1Popup(); });
    connect(meniji.MenuItem9, &QAction::triggered, this, [this] { MenuItem9Click(); });
    connect(meniji.MenuItem40, &QAction::triggered, this, [this] { MenuItem40Click(); });
}

QString TPocetna::TekstIznosa(double iznos) const { return amountText(iznos, m_env.locale); }

FilterNalogaVrednosti TPocetna::VrednostiFilteraNaloga() const
{
    return m_stranicaNaloga->vrednostiFiltera(opcije.Limit->value());
}

void TPocetna::FillNalozi()
{
    const Cekanje cekanje;
    bazaNaloga.CitajListuNaloga(VrednostiFilteraNaloga(), *m_stranicaNaloga->model());
}

void TPocetna::UpdateStatusNalozi() { m_stranicaNaloga->azurirajStatus(opcije.Valuta->text(), m_env.locale); }

QList<int> TPocetna::SelektovaniRedoviNaloga() const { return m_stranicaNaloga->selektovaniRedovi(); }

QList<qint32> TPocetna::SelektovaniIdNaloga() const { return m_stranicaNaloga->selektovaniIdovi(); }

QString TPocetna::ListaIdNaloga() const { return m_stranicaNaloga->listaId(); }

int TPocetna::SelektovaniRedNaloga() const { return m_stranicaNaloga->selektovaniRed(); }

void TPocetna::UkloniSelektovaneNaloge() { m_stranicaNaloga->ukloniSelektovane(); }

void TPocetna::SpeedButton4Click()
{
    FillNalozi();
    UpdateStatusNalozi();
}

void TPocetna::ListaNalogPrenosColumnClick(int kolona) { m_stranicaNaloga->sortirajPoKoloni(kolona); }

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
            const Cekanje cekanje;
            m_stranicaNaloga->selektujSve();
            nalozi.ListaNalogPrenos->setFocus();
        }
        return true;
    default: return false;
    }
}

void TPocetna::MenuItem9Click()
{
    m_stranicaNaloga->selektujSve();
    nalozi.ListaNalogPrenos->setFocus();
    UpdateStatusNalozi();
}

void TPocetna::NalogVrsteChange() { NalogVrsteChange(opcije.AutoFil->isChecked()); }

void TPocetna::NalogVrsteChange(bool puni)
{
    m_stranicaNaloga->prilagodiVrstiIStatusu(nalozi.NalogVrste->currentIndex(), nalozi.NalogStatus->currentIndex());
    if (puni) {
        FillNalozi();
        UpdateStatusNalozi();
    }
}

void TPocetna::OmoguciDatume() { m_stranicaNaloga->omoguciDatume(); }

void TPocetna::BezDatumaChange()
{
    OmoguciDatume();
    NalogVrsteChange();
}

void TPocetna::PopupMenu1Popup() { m_stranicaNaloga->pripremiPopupMenu1(); }

// The order list of the orders page: its filter, fill, sorting, keys, selection summary,
// popup menus and the availability of its buttons.
#include "app/SirinaIznosa.h"
#include "data/NaloziModel.h"
#include "app/PocetnaKontrole.h"
#include "app/TPocetna.h"


#include "dialogs/Tucitavanje.h"
#include "platform/NumberForms.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <algorithm>
#include <charconv>
#include <optional>

namespace {

// The list's events that the window handles: keys on the list, mouse releases and
// double clicks on its viewport.
class DogadjajiListeNaloga : public QObject
{
public:
    DogadjajiListeNaloga(TPocetna *w, QAbstractItemView *lista, QPushButton *korekcija)
        : QObject(w), m_w(w), m_lista(lista), m_korekcija(korekcija)
    {
    }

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
        default:
            break;
        }
        return false;
    }

private:
    TPocetna *m_w;
    QAbstractItemView *m_lista;
    QPushButton *m_korekcija;
};

// The selected rows of a view as runs of rows (first, last), in order, apart from each
// other: the selection's ranges may overlap.
std::vector<std::pair<int, int>> selektovaniOpsezi(const QItemSelectionModel *selekcija, int brojRedova)
{
    std::vector<std::pair<int, int>> opsezi;
    if (!selekcija)
        return opsezi;
    for (const QItemSelectionRange &r : selekcija->selection()) {
        const int od = std::max(r.top(), 0), doReda = std::min(r.bottom(), brojRedova - 1);
        if (od <= doReda)
            opsezi.emplace_back(od, doReda);
    }
    std::sort(opsezi.begin(), opsezi.end());
    std::vector<std::pair<int, int>> spojeni;
    for (const auto &o : opsezi) {
        if (!spojeni.empty() && o.first <= spojeni.back().second + 1)
            spojeni.back().second = std::max(spojeni.back().second, o.second);
        else
            spojeni.push_back(o);
    }
    return spojeni;
}

// Selects all rows as one range (QTreeView::selectAll walks every row).
void selektujSve(QAbstractItemView *lista)
{
    const QAbstractItemModel *m = lista->model();
    if (m->rowCount() == 0)
        return;
    lista->selectionModel()->select(QItemSelection(m->index(0, 0), m->index(m->rowCount() - 1, m->columnCount() - 1)),
                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

} // namespace

void TPocetna::setupNalozi()
{
    QTreeView *lista = nalozi.ListaNalogPrenos;
    ModelNaloga = new NaloziModel(m_env.locale, this);
    lista->setModel(ModelNaloga);
    QHeaderView *zaglavlje = lista->header();
    zaglavlje->setSectionsClickable(true);
    zaglavlje->setSortIndicatorShown(false);
    zaglavlje->setStretchLastSection(false);
    const int sirine[BrojKolonaNaloga] = {40, 225, 225, 50, 80, 80, 35};
    for (int k = 0; k < BrojKolonaNaloga; ++k)
        zaglavlje->resizeSection(k, sirine[k]);
    new SirinaKoloneIznosa(lista, ModelNaloga);

    StatusNaloziPanel = new QLabel(nalozi.StatusNalozi);
    StatusNaloziPanel->setObjectName(QStringLiteral("StatusNaloziPanel"));
    StatusNaloziPanel->setMinimumWidth(500);  // and wider when the sums need it
    nalozi.StatusNalozi->addWidget(StatusNaloziPanel);

    meniji.napravi(this);

    auto *dogadjaji = new DogadjajiListeNaloga(this, lista, nalozi.BitBtn12);
    lista->installEventFilter(dogadjaji);
    lista->viewport()->installEventFilter(dogadjaji);
    connect(lista, &QAbstractItemView::clicked, this, [this] { UpdateStatusNalozi(); });  // ListaNalogPrenosClick
    connect(zaglavlje, &QHeaderView::sectionClicked, this, [this](int k) { ListaNalogPrenosColumnClick(k); });
    connect(lista, &QWidget::customContextMenuRequested, this, [this, lista](const QPoint &p) {
        if (PopupMenuNaloga)
            PopupMenuNaloga->popup(lista->viewport()->mapToGlobal(p));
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
    FilterNalogaVrednosti v;
    if (nalozi.NalogVrste->currentIndex() >= 0)
        v.idVrste = nalozi.NalogVrste->currentData().toInt();
    if (nalozi.NalogStatus->currentIndex() >= 0)
        v.idStatusa = nalozi.NalogStatus->currentData().toInt();
    v.bezDatuma = nalozi.BezDatuma->isChecked();
    if (!nalozi.DatumOd->isEmpty())
        v.od = nalozi.DatumOd->dateTime();
    if (!nalozi.DatumDo->isEmpty())
        v.doDatuma = nalozi.DatumDo->dateTime();
    v.trazi = nalozi.FindNalog->text();
    v.limit = opcije.Limit->value();
    return v;
}

void TPocetna::FillNalozi()
{
    const Cekanje cekanje;
    bazaNaloga.CitajListuNaloga(VrednostiFilteraNaloga(), *ModelNaloga);
}

void TPocetna::UpdateStatusNalozi()
{
    const int n = ModelNaloga->rowCount();
    double sve = 0, selektovane = 0;
    for (int red = 0; red < n; ++red)
        sve += ModelNaloga->nalog(red).Iznos;
    qsizetype brojSelektovanih = 0;
    for (const auto &[od, doReda] : selektovaniOpsezi(nalozi.ListaNalogPrenos->selectionModel(), n)) {
        for (int red = od; red <= doReda; ++red)
            selektovane += ModelNaloga->nalog(red).Iznos;
        brojSelektovanih += doReda - od + 1;
    }
    StatusNaloziPanel->setText(
        TekstStatusaNaloga(brojSelektovanih, n, selektovane, sve, opcije.Valuta->text(), m_env.locale));
}

QList<int> TPocetna::SelektovaniRedoviNaloga() const
{
    QList<int> redovi;
    for (const auto &[od, doReda] :
         selektovaniOpsezi(nalozi.ListaNalogPrenos->selectionModel(), ModelNaloga->rowCount()))
        for (int red = od; red <= doReda; ++red)
            redovi.append(red);
    return redovi;
}

QList<qint32> TPocetna::SelektovaniIdNaloga() const
{
    QList<qint32> idovi;
    for (int red : SelektovaniRedoviNaloga())
        idovi.append(ModelNaloga->nalog(red).Id);
    return idovi;
}

QString TPocetna::ListaIdNaloga() const
{
    // Digits straight into one buffer: with every row of a long list selected this is
    // a million numbers.
    QByteArray lista;
    for (qint32 id : SelektovaniIdNaloga()) {
        char broj[16];
        char *kraj = broj;
        if (!lista.isEmpty())
            *kraj++ = ',';
        kraj = std::to_chars(kraj, broj + sizeof broj, id).ptr;
        lista.append(broj, kraj - broj);
    }
    return QString::fromLatin1(lista);
}

int TPocetna::SelektovaniRedNaloga() const
{
    const QItemSelectionModel *selekcija = nalozi.ListaNalogPrenos->selectionModel();
    const QModelIndex tekuci = selekcija->currentIndex();
    if (tekuci.isValid() && selekcija->isRowSelected(tekuci.row(), QModelIndex()))
        return tekuci.row();
    const auto opsezi = selektovaniOpsezi(selekcija, ModelNaloga->rowCount());
    return opsezi.empty() ? -1 : opsezi.front().first;
}

void TPocetna::UkloniSelektovaneNaloge() { ModelNaloga->ukloniRedove(SelektovaniRedoviNaloga()); }

void TPocetna::SpeedButton4Click()
{
    FillNalozi();
    UpdateStatusNalozi();
}

void TPocetna::ListaNalogPrenosColumnClick(int kolona)
{
    if (kolona == SortColumn) {
        SortDescending = !SortDescending;
    } else {
        SortColumn = kolona;
        SortDescending = false;
    }
    ModelNaloga->sortiraj(SortColumn, SortDescending);
}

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
    case Qt::Key_Delete:
        BitBtn11Click();
        return true;
    case Qt::Key_A:
        if (!modifiers.testFlag(Qt::AltModifier))
            return false;
        {
            const Cekanje cekanje;
            selektujSve(nalozi.ListaNalogPrenos);
            nalozi.ListaNalogPrenos->setFocus();
        }
        return true;
    default:
        return false;
    }
}

void TPocetna::MenuItem9Click()
{
    selektujSve(nalozi.ListaNalogPrenos);
    nalozi.ListaNalogPrenos->setFocus();
    UpdateStatusNalozi();
}

void TPocetna::NalogVrsteChange() { NalogVrsteChange(opcije.AutoFil->isChecked()); }

void TPocetna::NalogVrsteChange(bool puni)
{
    const int vrsta = nalozi.NalogVrste->currentIndex();
    if (vrsta == 0)
        meniji.MenuItem43->setEnabled(true);
    else if (vrsta == 1 || vrsta == 2)
        meniji.MenuItem43->setEnabled(false);

    const int status = nalozi.NalogStatus->currentIndex();
    QMenu *const popupi[] = {meniji.PopupMenu1, meniji.PopupMenu2, meniji.PopupMenu3};
    if (status >= 0 && status <= 2)
        PopupMenuNaloga = popupi[status];

    if (puni) {
        FillNalozi();
        UpdateStatusNalozi();
    }

    if (status >= 0 && status <= 2) {
        nalozi.BitBtn10->setEnabled(status == 0);
        nalozi.BitBtn12->setEnabled(status == 0);
        nalozi.BitBtn11->setEnabled(status != 1);
    }
    nalozi.BitBtn13->setEnabled(true);
    nalozi.BitBtn14->setEnabled(true);
}

void TPocetna::OmoguciDatume()
{
    const bool saDatumom = !nalozi.BezDatuma->isChecked();
    nalozi.DatumOd->setEnabled(saDatumom);
    nalozi.DatumDo->setEnabled(saDatumom);
}

void TPocetna::BezDatumaChange()
{
    OmoguciDatume();
    NalogVrsteChange();
}

void TPocetna::PopupMenu1Popup()
{
    meniji.MenuItem14->setEnabled(!nalozi.ListaNalogPrenos->selectionModel()->selection().isEmpty());
    const bool prenos = nalozi.NalogVrste->currentIndex() == 0;
    meniji.MenuItem24->setEnabled(prenos);
    meniji.MenuItem32->setEnabled(prenos);
}

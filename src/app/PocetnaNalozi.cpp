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

// The selected rows of a view as one flag per row.
std::vector<char> oznakeSelekcije(const QItemSelectionModel *selekcija, int brojRedova)
{
    std::vector<char> oznake(size_t(brojRedova), 0);
    if (!selekcija)
        return oznake;
    for (const QItemSelectionRange &r : selekcija->selection())
        for (int red = std::max(r.top(), 0); red <= r.bottom() && red < brojRedova; ++red)
            oznake[size_t(red)] = 1;
    return oznake;
}

} // namespace

void TPocetna::setupNalozi()
{
    QTreeView *lista = nalozi.ListaNalogPrenos;
    ModelNaloga = new NaloziModel(this);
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
    struct ZatvoriUpit
    {
        DbQuery &upit;
        ~ZatvoriUpit() { upit.Close(); }
    } zatvori{Upit};

    PripremiFilterNaloga(Upit, VrednostiFilteraNaloga());
    Upit.Open();

    const QString id = QStringLiteral("id"), idVrste = QStringLiteral("id_vrste"), iznos = QStringLiteral("iznos"),
                  platilac = QStringLiteral("platilac"), primalac = QStringLiteral("primalac"),
                  sifPl = QStringLiteral("sif_pl"), datum = QStringLiteral("datum"), valuta = QStringLiteral("valuta");
    std::vector<RedNaloga> redovi;
    redovi.reserve(size_t(Upit.recordCount()));
    for (; !Upit.eof(); Upit.Next()) {
        RedNaloga r;
        r.nalog.Id = Upit.fieldByName(id).asInteger();
        r.nalog.IdVrste = Upit.fieldByName(idVrste).asInteger();
        r.nalog.Iznos = Upit.fieldByName(iznos).asFloat();
        r.kolone[KolonaBr] = TekstRednogBroja(qsizetype(redovi.size()));
        r.kolone[KolonaPlatilac] = TekstStrane(Upit.fieldByName(platilac).asString());
        r.kolone[KolonaPrimalac] = TekstStrane(Upit.fieldByName(primalac).asString());
        r.kolone[KolonaSifra] = TekstSifre(Upit.fieldByName(sifPl).asLargeInt());
        r.kolone[KolonaIznos] = TekstIznosa(r.nalog.Iznos);
        r.kolone[KolonaDatum] = TekstDatuma(Upit.fieldByName(datum).asDate());  // NULL: empty
        r.kolone[KolonaValuta] = Upit.fieldByName(valuta).asString();
        redovi.push_back(std::move(r));
    }
    ModelNaloga->postaviRedove(std::move(redovi));
}

void TPocetna::UpdateStatusNalozi()
{
    const int n = ModelNaloga->rowCount();
    const std::vector<char> oznake = oznakeSelekcije(nalozi.ListaNalogPrenos->selectionModel(), n);
    double sve = 0, selektovane = 0;
    qsizetype brojSelektovanih = 0;
    for (int red = 0; red < n; ++red) {
        const double iznos = ModelNaloga->nalog(red).Iznos;
        sve += iznos;
        if (oznake[size_t(red)]) {
            selektovane += iznos;
            ++brojSelektovanih;
        }
    }
    StatusNaloziPanel->setText(
        TekstStatusaNaloga(brojSelektovanih, n, selektovane, sve, opcije.Valuta->text(), m_env.locale));
}

QList<int> TPocetna::SelektovaniRedoviNaloga() const
{
    const int n = ModelNaloga->rowCount();
    const std::vector<char> oznake = oznakeSelekcije(nalozi.ListaNalogPrenos->selectionModel(), n);
    QList<int> redovi;
    for (int red = 0; red < n; ++red)
        if (oznake[size_t(red)])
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
    QString lista;
    for (qint32 id : SelektovaniIdNaloga()) {
        if (!lista.isEmpty())
            lista += QLatin1Char(',');
        lista += QString::number(id);
    }
    return lista;
}

int TPocetna::SelektovaniRedNaloga() const
{
    const QItemSelectionModel *selekcija = nalozi.ListaNalogPrenos->selectionModel();
    const QModelIndex tekuci = selekcija->currentIndex();
    if (tekuci.isValid() && selekcija->isRowSelected(tekuci.row(), QModelIndex()))
        return tekuci.row();
    const QList<int> redovi = SelektovaniRedoviNaloga();
    return redovi.isEmpty() ? -1 : redovi.first();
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
            nalozi.ListaNalogPrenos->selectAll();
            nalozi.ListaNalogPrenos->setFocus();
        }
        return true;
    default:
        return false;
    }
}

void TPocetna::MenuItem9Click()
{
    nalozi.ListaNalogPrenos->selectAll();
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

/*
 * Runs the orders page. postavi builds the form, the NaloziModel, the column widths, the status
 * panel, the popup menus and the list's event filter, all parented to the owning window, and must
 * come first. Every selection query goes through selektovaniOpsezi, which turns the selection
 * model's ranges into sorted, disjoint runs clipped to the model's rows, so each row counts once.
 * The page keeps the popup choice and the sort state, and only the calls below change them.
 */
#include "app/NaloziStranica.h"

#include "app/SirinaIznosa.h"
#include "data/BazaNaloga.h"
#include "data/NaloziModel.h"
#include "data/NaloziTekstovi.h"

#include "ui_StranicaNalozi.h"

#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <algorithm>

namespace {

// The selected rows of a view as runs of rows (first, last), in order, apart from each
// other: the selection's ranges may overlap.
std::vector<std::pair<int, int>> selektovaniOpsezi(const QItemSelectionModel *selekcija, int brojRedova)
{
    std::vector<std::pair<int, int>> opsezi;
    // A view without a selection model gives no runs.
    if (!selekcija)
        return opsezi;
    for (const QItemSelectionRange &r : selekcija->selection()) {
        // Ranges are clipped to 0..brojRedova-1, and a range lying wholly past the last row is
        // dropped.
        const int od = std::max(r.top(), 0), doReda = std::min(r.bottom(), brojRedova - 1);
        if (od <= doReda)
            opsezi.emplace_back(od, doReda);
    }
    std::sort(opsezi.begin(), opsezi.end());
    std::vector<std::pair<int, int>> spojeni;
    for (const auto &o : opsezi) {
        // Runs that overlap or touch are merged: (2,5) and (4,8) become (2,8), and (2,5) with
        // (6,7) becomes (2,7), because row 6 follows row 5.
        if (!spojeni.empty() && o.first <= spojeni.back().second + 1)
            spojeni.back().second = std::max(spojeni.back().second, o.second);
        else
            spojeni.push_back(o);
    }
    return spojeni;
}

}  // namespace

NaloziStranica::NaloziStranica() : m_ui(std::make_unique<Ui::StranicaNalozi>()) {}

NaloziStranica::~NaloziStranica() = default;

void NaloziStranica::postavi(QWidget *stranica, QWidget *vlasnik, const QLocale &lokal,
                             DogadjajiListe::Rukovaoci dogadjaji)
{
    m_ui->setupUi(stranica);
    QTreeView *lista = m_ui->ListaNalogPrenos;
    m_model = new NaloziModel(lokal, vlasnik);
    lista->setModel(m_model);
    QHeaderView *zaglavlje = lista->header();
    // Header clicks stay on for sortirajPoKoloni; the order comes from NaloziModel::sortiraj, so
    // no indicator is shown.
    zaglavlje->setSectionsClickable(true);
    zaglavlje->setSortIndicatorShown(false);
    zaglavlje->setStretchLastSection(false);
    // Widths by column index, 0..BrojKolonaNaloga-1.
    const int sirine[BrojKolonaNaloga] = {40, 225, 225, 50, 80, 80, 35};
    for (int k = 0; k < BrojKolonaNaloga; ++k)
        zaglavlje->resizeSection(k, sirine[k]);
    new SirinaKoloneIznosa(lista, m_model);

    // The panel is a child of the status bar StatusNalozi and is then added to it; azurirajStatus
    // writes its summary here.
    m_statusPanel = new QLabel(m_ui->StatusNalozi);
    m_statusPanel->setObjectName(QStringLiteral("StatusNaloziPanel"));
    m_statusPanel->setMinimumWidth(500);  // and wider when the sums need it
    m_ui->StatusNalozi->addWidget(m_statusPanel);

    m_meniji.napravi(vlasnik);

    new DogadjajiListe(lista, std::move(dogadjaji));
    // The lambda reads m_popup at click time, so it shows the menu most recently chosen by
    // prilagodiVrstiIStatusu; before any choice a right click shows nothing. p is in viewport
    // coordinates, hence the viewport's mapToGlobal.
    QObject::connect(lista, &QWidget::customContextMenuRequested, lista, [this, lista](const QPoint &p) {
        if (m_popup)
            m_popup->popup(lista->viewport()->mapToGlobal(p));
    });
}

FilterNalogaVrednosti NaloziStranica::vrednostiFiltera(int limit) const
{
    const Ui::StranicaNalozi &u = *m_ui;
    FilterNalogaVrednosti v;
    // An empty combo (index -1) leaves idVrste at its default; otherwise the value is the item's
    // data, not its position. The status combo is read the same way.
    if (u.NalogVrste->currentIndex() >= 0)
        v.idVrste = u.NalogVrste->currentData().toInt();
    if (u.NalogStatus->currentIndex() >= 0)
        v.idStatusa = u.NalogStatus->currentData().toInt();
    v.bezDatuma = u.BezDatuma->isChecked();
    // An empty date picker leaves that bound unset.
    if (!u.DatumOd->isEmpty())
        v.od = u.DatumOd->dateTime();
    if (!u.DatumDo->isEmpty())
        v.doDatuma = u.DatumDo->dateTime();
    v.trazi = u.FindNalog->text();
    v.limit = limit;
    return v;
}

QList<int> NaloziStranica::selektovaniRedovi() const
{
    QList<int> redovi;
    // Runs are expanded row by row: (1,2) and (5,5) give 1, 2, 5.
    for (const auto &[od, doReda] : selektovaniOpsezi(m_ui->ListaNalogPrenos->selectionModel(), m_model->rowCount()))
        for (int red = od; red <= doReda; ++red)
            redovi.append(red);
    return redovi;
}

QList<qint32> NaloziStranica::selektovaniIdovi() const { return m_model->idovi(selektovaniRedovi()); }

QString NaloziStranica::listaId() const { return TekstListeId(selektovaniIdovi()); }

int NaloziStranica::selektovaniRed() const
{
    const QItemSelectionModel *selekcija = m_ui->ListaNalogPrenos->selectionModel();
    const QModelIndex tekuci = selekcija->currentIndex();
    // The current row counts only while it is selected, so a row that stays current after being
    // deselected is not taken.
    if (tekuci.isValid() && selekcija->isRowSelected(tekuci.row(), QModelIndex()))
        return tekuci.row();
    const auto opsezi = selektovaniOpsezi(selekcija, m_model->rowCount());
    return opsezi.empty() ? -1 : opsezi.front().first;
}

void NaloziStranica::selektujSve()
{
    // One range: QTreeView::selectAll walks every row.
    if (m_model->rowCount() == 0)
        return;
    // An empty model has no index(0,0) to start a range from, hence the return above. Rows widens
    // the range to whole rows, and ClearAndSelect drops the old selection.
    m_ui->ListaNalogPrenos->selectionModel()->select(
        QItemSelection(m_model->index(0, 0), m_model->index(m_model->rowCount() - 1, m_model->columnCount() - 1)),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void NaloziStranica::azurirajStatus(const QString &valuta, const QLocale &lokal)
{
    // Amounts are summed as double over all rows; the selected sum uses the disjoint runs, so a
    // row covered by overlapping ranges is added once.
    const int n = m_model->rowCount();
    double sve = 0, selektovane = 0;
    for (int red = 0; red < n; ++red)
        sve += m_model->nalog(red).Iznos;
    qsizetype brojSelektovanih = 0;
    for (const auto &[od, doReda] : selektovaniOpsezi(m_ui->ListaNalogPrenos->selectionModel(), n)) {
        for (int red = od; red <= doReda; ++red)
            selektovane += m_model->nalog(red).Iznos;
        // The run (3,7) adds 5 to the count.
        brojSelektovanih += doReda - od + 1;
    }
    m_statusPanel->setText(TekstStatusaNaloga(brojSelektovanih, n, selektovane, sve, valuta, lokal));
}

void NaloziStranica::sortirajPoKoloni(int kolona)
{
    // The first click on a new column sorts ascending, and each further click on that column flips
    // the order: three clicks give ascending, descending, ascending.
    if (kolona == m_sortKolona) {
        m_sortOpadajuce = !m_sortOpadajuce;
    } else {
        m_sortKolona = kolona;
        m_sortOpadajuce = false;
    }
    m_model->sortiraj(m_sortKolona, m_sortOpadajuce);
}

void NaloziStranica::prilagodiVrstiIStatusu(int vrsta, int status)
{
    // Kind 0 enables "Izvoz u E-Nalog", kinds 1 and 2 disable it, and any other kind leaves it as
    // it was.
    if (vrsta == 0)
        m_meniji.MenuItem43->setEnabled(true);
    else if (vrsta == 1 || vrsta == 2)
        m_meniji.MenuItem43->setEnabled(false);

    QMenu *const popupi[] = {m_meniji.PopupMenu1, m_meniji.PopupMenu2, m_meniji.PopupMenu3};
    // Status positions 0..2 choose PopupMenu1..3 and set the buttons: BitBtn10 and BitBtn12 only
    // for 0, and BitBtn11 for every status but 1. Any other status, such as -1 for an empty combo,
    // keeps the earlier menu and button states.
    if (status >= 0 && status <= 2) {
        m_popup = popupi[status];
        m_ui->BitBtn10->setEnabled(status == 0);
        m_ui->BitBtn12->setEnabled(status == 0);
        m_ui->BitBtn11->setEnabled(status != 1);
    }
    // These two are enabled whatever the kind and status.
    m_ui->BitBtn13->setEnabled(true);
    m_ui->BitBtn14->setEnabled(true);
}

void NaloziStranica::omoguciDatume()
{
    const bool saDatumom = !m_ui->BezDatuma->isChecked();
    m_ui->DatumOd->setEnabled(saDatumom);
    m_ui->DatumDo->setEnabled(saDatumom);
}

void NaloziStranica::pripremiPopupMenu1()
{
    // Printing is enabled only while something is selected.
    m_meniji.MenuItem14->setEnabled(!m_ui->ListaNalogPrenos->selectionModel()->selection().isEmpty());
    // Kind position 0 enables "Zaduženja" and the hidden e-banking entry; every other kind
    // disables both.
    const bool prenos = m_ui->NalogVrste->currentIndex() == 0;
    m_meniji.MenuItem24->setEnabled(prenos);
    m_meniji.MenuItem32->setEnabled(prenos);
}

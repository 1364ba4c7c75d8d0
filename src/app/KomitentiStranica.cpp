/*
 * Runs the clients page. postavi builds the form, a RegistarModel parented to the window and the
 * list's shared setup, and must come before any other call, because the other calls use the
 * pointers it stores. The commands read the selection from ListaPlatioca and ask the client dialog
 * or a confirmation. They write through the registry database first and only then change the
 * model, so the list mirrors what was stored. Each row keeps the client's id as its value.
 */
#include "app/KomitentiStranica.h"

#include "app/ListaRegistra.h"
#include "data/BazaRegistara.h"
#include "data/RegistarModel.h"
#include "dialogs/TAddFirme.h"
#include "dialogs/Tucitavanje.h"
#include "platform/Prompts.h"

#include "ui_StranicaKomitenti.h"

namespace {
// The four text columns after "Br.", in the header's order; the account shown is the one
// izabraniRacun gives.
QStringList tekstoviReda(const Komitent &k) { return {k.naziv, k.adresa, k.mesto, k.izabraniRacun()}; }
}  // namespace

KomitentiStranica::KomitentiStranica() : m_ui(std::make_unique<Ui::StranicaKomitenti>()) {}

KomitentiStranica::~KomitentiStranica() = default;

void KomitentiStranica::postavi(QWidget *stranica, QWidget *prozor, BazaRegistara &baza, Tucitavanje &ucitavanje,
                                DogadjajiListe::Rukovaoci dogadjaji)
{
    m_prozor = prozor;
    m_baza = &baza;
    m_ucitavanje = &ucitavanje;
    m_ui->setupUi(stranica);
    // Five headers, the first being the row's value column; the model's parent is the window, not
    // the page.
    m_model = new RegistarModel({QStringLiteral("Br."), QStringLiteral("NAZIV"), QStringLiteral("ADRESA"),
                                 QStringLiteral("MESTO"), QStringLiteral("BR.RAČUNA")},
                                true, prozor);
    // The widths pair with the five headers in order.
    postaviListuRegistra(m_ui->ListaPlatioca, m_model, {40, 250, 150, 120, 160}, std::move(dogadjaji));
}

void KomitentiStranica::puni(const QString &trazi, int limit)
{
    // The please-wait window is held for the whole read and refill.
    const PleaseWait pleaseWait(m_ucitavanje);
    m_model->postaviRedove(m_baza->KomitentiZaListu(trazi, limit));
}

void KomitentiStranica::novi()
{
    TAddFirme d(m_prozor);
    d.setWindowTitle(QStringLiteral("Unos novog komitenta"));
    if (d.exec() != QDialog::Accepted)
        return;
    const Komitent k = d.komitent();
    // The id comes from the database, so the new row carries the stored id.
    const qint32 id = m_baza->UnesiKomitenta(k);
    m_model->dodajRed(id, tekstoviReda(k));
}

void KomitentiStranica::ispravi()
{
    // The rows are sorted, so the first is the topmost selected row, not the first one clicked.
    const QList<int> redovi = selektovaniRedovi();
    if (redovi.isEmpty())
        return;
    const int red = redovi.first();
    const qint32 id = qint32(m_model->vrednost(red));

    TAddFirme d(m_prozor);
    d.setWindowTitle(QStringLiteral("Korekcija podataka komitenta"));
    // Name, address and place come from the row's text in columns 1..3; the accounts are not in
    // the row, so they are read from the stored client.
    d.naziv->setText(m_model->tekst(red, 1));
    d.adresa->setText(m_model->tekst(red, 2));
    d.mesto->setText(m_model->tekst(red, 3));
    const Komitent sacuvan = m_baza->ProcitajKomitenta(id);
    d.postaviRacune(sacuvan.racuni, sacuvan.izabrani);
    if (d.exec() != QDialog::Accepted)
        return;

    Komitent k = d.komitent();
    // The id is taken from the row so that IspraviKomitenta rewrites this client.
    k.id = id;
    m_baza->IspraviKomitenta(k);
    m_model->postaviRed(red, id, tekstoviReda(k));
}

void KomitentiStranica::obrisi()
{
    const QList<int> redovi = selektovaniRedovi();
    if (redovi.isEmpty())
        return;
    // The ids are gathered before the confirmation and before any row is removed, while the row
    // numbers still match the model.
    QList<qint32> idovi;
    for (int red : redovi)
        idovi.append(qint32(m_model->vrednost(red)));
    if (!dlg::confirm(QStringLiteral("Provera"), QStringLiteral("Sigurno želite obrisati selektovanu stavku?"),
                      QMessageBox::Yes | QMessageBox::No, Prompts::Icon::Warning))
        return;
    m_baza->ObrisiKomitente(idovi);
    m_model->ukloniRedove(redovi);
}

void KomitentiStranica::selektujSve()
{
    // QTreeView::selectAll walks every row, hence the please-wait window; the focus moves to the
    // list so the selection shows there.
    const PleaseWait pleaseWait(m_ucitavanje);
    m_ui->ListaPlatioca->selectAll();
    m_ui->ListaPlatioca->setFocus();
}

QList<int> KomitentiStranica::selektovaniRedovi() const
{
    QList<int> redovi;
    for (const QModelIndex &i : m_ui->ListaPlatioca->selectionModel()->selectedRows())
        redovi.append(i.row());
    // selectedRows follows the selection's ranges, not the list's order, so sorting gives first to
    // last. With no selection the list is empty, which ispravi and obrisi take as nothing to do.
    std::sort(redovi.begin(), redovi.end());
    return redovi;
}

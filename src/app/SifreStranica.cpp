/*
 * Runs the payment-codes page. postavi lays out the form and makes a two-column RegistarModel for
 * the list, and puni reloads the rows from BazaRegistara. novi and ispravi work through the code
 * dialog, and obrisi through a confirmation, and each then changes only the affected row of the
 * model. postavi must run before any other member, because they all use the pointers it stores.
 * The database writes of novi and ispravi happen in the dialog's Sacuvaj callback, and the model
 * changes only after the dialog is accepted.
 */
#include "app/SifreStranica.h"

#include "app/ListaRegistra.h"
#include "data/BazaRegistara.h"
#include "data/RegistarModel.h"
#include "dialogs/TAddSifPl.h"
#include "dialogs/Tucitavanje.h"
#include "platform/Prompts.h"

#include "ui_StranicaSifre.h"

#include <QLineEdit>

SifreStranica::SifreStranica() : m_ui(std::make_unique<Ui::StranicaSifre>()) {}

SifreStranica::~SifreStranica() = default;

void SifreStranica::postavi(QWidget *stranica, QWidget *prozor, BazaRegistara &baza, Tucitavanje &ucitavanje,
                            DogadjajiListe::Rukovaoci dogadjaji)
{
    m_prozor = prozor;
    m_baza = &baza;
    m_ucitavanje = &ucitavanje;
    m_ui->setupUi(stranica);
    // The model is parented to the window, which deletes it. The columns get widths of 60 and 650.
    m_model = new RegistarModel({QStringLiteral("ŠIFRA"), QStringLiteral("OPIS")}, false, prozor);
    postaviListuRegistra(m_ui->ListaSifPl, m_model, {60, 650}, std::move(dogadjaji));
}

void SifreStranica::puni(const QString &trazi, int limit)
{
    const PleaseWait pleaseWait(m_ucitavanje);
    m_model->postaviRedove(m_baza->SifreZaListu(trazi, limit));
}

void SifreStranica::novi()
{
    TAddSifPl d(m_prozor);
    d.setWindowTitle(QStringLiteral("Unos nove šifre plaćanja"));
    d.Sacuvaj = [this](qint32 sifra, const QString &opis) { m_baza->UnesiSifru(sifra, opis); };
    if (d.exec() != QDialog::Accepted)
        return;
    // The code as typed (0221 stays so until the next fill shows 221).
    m_model->dodajRed(d.vrednostSifre(), {d.sifra->text(), d.opis->text()});
}

void SifreStranica::ispravi()
{
    const int red = selektovaniRed();
    if (red < 0)
        return;
    // The old code value is kept as the key for IspraviSifru, since the code itself may be changed
    // in the dialog.
    const qint32 stara = qint32(m_model->vrednost(red));

    TAddSifPl d(m_prozor);
    d.setWindowTitle(QStringLiteral("Korekcija podataka"));
    d.sifra->setText(m_model->tekst(red, 0));
    d.opis->setText(m_model->tekst(red, 1));
    d.Sacuvaj = [this, stara](qint32 sifra, const QString &opis) { m_baza->IspraviSifru(stara, sifra, opis); };
    if (d.exec() != QDialog::Accepted)
        return;
    // The row takes the new value and texts in place, without a refill.
    m_model->postaviRed(red, d.vrednostSifre(), {d.sifra->text(), d.opis->text()});
}

void SifreStranica::obrisi()
{
    const int red = selektovaniRed();
    if (red < 0)
        return;
    if (!dlg::confirm(QStringLiteral("Provera"), QStringLiteral("Sigurno želite obrisati selektovanu stavku?"),
                      QMessageBox::Yes | QMessageBox::No, Prompts::Icon::Warning))
        return;
    // The code is deleted in the database first, and the row leaves the model only after that.
    m_baza->ObrisiSifru(qint32(m_model->vrednost(red)));
    m_model->ukloniRedove({red});
}

int SifreStranica::selektovaniRed() const
{
    const QModelIndexList redovi = m_ui->ListaSifPl->selectionModel()->selectedRows();
    // With several rows selected, the first in the selection model's order is used.
    return redovi.isEmpty() ? -1 : redovi.first().row();
}

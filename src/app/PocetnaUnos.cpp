// Entering a new order and correcting the order of the list's selected row, through the
// order dialog; the list is kept in step without a refill.
#include "data/KoloneNaloga.h"
#include "data/NaloziModel.h"
#include "app/TPocetna.h"
#include "ui_StranicaOpcije.h"

#include "dialogs/TAddNalogPrenos.h"
#include "platform/TextLines.h"
#include "platform/widgets/TDateTimePicker.h"
#include "platform/widgets/TJLabeledFloatEdit.h"
#include "platform/widgets/TJLabeledIntegerEdit.h"
#include "platform/widgets/TLabeledEdit.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

std::optional<int> vrednost(const TJLabeledIntegerEdit *polje)
{
    return polje->isEmpty() ? std::nullopt : std::optional<int>(polje->value());
}

PoljaNaloga procitajDijalog(const TAddNalogPrenos &d)
{
    PoljaNaloga p;
    p.platilac = {d.pl1->text(), d.pl2->text(), d.pl3->text()};
    p.opis = {d.sv1->text(), d.sv2->text(), d.sv3->text()};
    p.primalac = {d.pr1->text(), d.pr2->text(), d.pr3->text()};
    p.sifra = vrednost(d.sifra);
    p.valuta = d.valuta->text();
    p.iznos = d.iznos->value();
    p.mod1 = vrednost(d.mod_1);
    p.poz1 = d.poz_1->text();
    p.rn1 = d.rn_1->text();
    p.mod2 = vrednost(d.mod_2);
    p.poz2 = d.poz_2->text();
    p.rn2 = d.rn_2->text();
    p.odobrenjePrikazano = d.mod_2->isVisibleTo(&d);
    p.mesto = d.mesto->text();
    p.datum = d.datum->value();
    p.dValute = d.d_valuta->value();
    p.hitno = d.hitno->isChecked();
    return p;
}

void postaviLinije(QLineEdit *l1, QLineEdit *l2, QLineEdit *l3, const QString &tekst)
{
    const TriLinije linije = threeLines(tekst);
    l1->setText(linije[0]);
    l2->setText(linije[1]);
    l3->setText(linije[2]);
}

QDate datumIz(const DbField &polje) { return polje.isNull() ? QDate() : polje.asDate(); }

// The stored order in the current row of the query, into the dialog.
void napuniDijalog(TAddNalogPrenos &d, const DbQuery &upit)
{
    auto polje = [&upit](const char *ime) { return upit.fieldByName(QString::fromLatin1(ime)); };
    postaviLinije(d.pl1, d.pl2, d.pl3, polje("platilac").asString());
    postaviLinije(d.pr1, d.pr2, d.pr3, polje("primalac").asString());
    d.sifra->setValue(polje("sif_pl").asInteger());
    postaviLinije(d.sv1, d.sv2, d.sv3, polje("opis").asString());
    d.valuta->setText(polje("valuta").asString());
    d.iznos->setValue(polje("iznos").asFloat());
    d.mod_1->setValue(polje("mod_1").asInteger());
    d.poz_1->setText(polje("poz_1").asString());
    d.rn_1->setText(polje("rn_pl").asString());
    d.mod_2->setValue(polje("mod_2").asInteger());
    d.poz_2->setText(polje("poz_2").asString());
    d.rn_2->setText(polje("rn_pr").asString());
    d.mesto->setText(polje("mesto").asString());
    d.datum->setValue(datumIz(polje("datum")));
    d.d_valuta->setValue(datumIz(polje("d_valute")));
    d.hitno->setChecked(polje("hitno").asBoolean());
}

// Runs the statements of a save and its commit; when one fails, nothing of it stays
// pending in the transaction.
void sacuvajIliPonisti(DbTransaction &transakcije, const std::function<void()> &upis)
{
    try {
        upis();
    } catch (...) {
        transakcije.Rollback();
        throw;
    }
}

// The dialog works on the window's query and reads two of its options.
NalogDialogContext kontekst(TPocetna &w)
{
    return NalogDialogContext{&w.Upit, &w.Transakcije, w.opcije.BlankoNalog->isChecked(),
                              w.opcije.AutoKorekcijaRN->isChecked(), {}};
}

} // namespace

void TPocetna::setupUnosIStatusi()
{
    connect(nalozi.BitBtn10, &QPushButton::clicked, this, [this] { BitBtn10Click(); });
    connect(nalozi.BitBtn12, &QPushButton::clicked, this, [this] { BitBtn12Click(); });
    connect(meniji.MenuItem30, &QAction::triggered, this, [this] { MenuItem30Click(); });
    connect(meniji.MenuItem31, &QAction::triggered, this, [this] { MenuItem31Click(); });
    connect(meniji.MenuItem26, &QAction::triggered, this, [this] { MenuItem26Click(); });
    connect(meniji.MenuItem27, &QAction::triggered, this, [this] { MenuItem27Click(); });
    connect(meniji.MenuItem28, &QAction::triggered, this, [this] { MenuItem28Click(); });
}

void TPocetna::BitBtn10Click()
{
    // Without a kind (an empty kind table) there is nothing to enter an order of.
    const int pozicijaVrste = nalozi.NalogVrste->currentIndex();
    if (pozicijaVrste < 0)
        return;
    const int idVrste = nalozi.NalogVrste->currentData().toInt();

    PoljaNaloga polja;
    TNalozi nalog;
    NalogDialogContext uDijalog = kontekst(*this);
    uDijalog.Sacuvaj = [&](const TAddNalogPrenos &dijalog) {
        polja = procitajDijalog(dijalog);
        sacuvajIliPonisti(Transakcije, [&] {
            Upit.Close();
            Upit.SQL = SqlNovogNaloga();
            Upit.paramByName(QStringLiteral("id_vrste")).setAsInteger(idVrste);
            PostaviKoloneNaloga(Upit, polja, UpisNaloga::Novi);
            Upit.ExecSQL();
            // Read before the commit: until then no other writer can add a row.
            Upit.Close();
            Upit.SQL = QStringList{QStringLiteral("select max(id) as br from nalozi")};
            Upit.Open();
            nalog.Id = Upit.fieldByName(QStringLiteral("br")).asInteger();
            nalog.Iznos = polja.iznos;
            Upit.Close();
            Transakcije.CommitRetaining();
        });
    };
    TAddNalogPrenos d(uDijalog, this);
    d.PrepareNalogDialog(idVrste);
    d.valuta->setText(opcije.Valuta->text());
    d.sifra->setValue(PocetnaSifraPlacanja(pozicijaVrste, opcije.sifPlPrenos->text(), opcije.sifPlUplata->text()));
    if (d.exec() != QDialog::Accepted)
        return;

    ModelNaloga->dodajRed(nalog, PodstavkeNaloga(polja, m_env.locale));
}

void TPocetna::BitBtn12Click()
{
    const int red = SelektovaniRedNaloga();
    if (red < 0)
        return;
    const qint32 id = ModelNaloga->nalog(red).Id;
    if (nalozi.NalogVrste->currentIndex() < 0)
        return;
    const int idVrste = nalozi.NalogVrste->currentData().toInt();

    PoljaNaloga polja;
    NalogDialogContext uDijalog = kontekst(*this);
    uDijalog.Sacuvaj = [&](const TAddNalogPrenos &dijalog) {
        polja = procitajDijalog(dijalog);
        sacuvajIliPonisti(Transakcije, [&] {
            Upit.Close();
            Upit.SQL = SqlKorekcijeNaloga();
            Upit.paramByName(QStringLiteral("ID")).setAsInteger(id);
            PostaviKoloneNaloga(Upit, polja, UpisNaloga::Korekcija);
            Upit.ExecSQL();
            Transakcije.CommitRetaining();
            Upit.Close();
        });
    };
    TAddNalogPrenos d(uDijalog, this);
    d.PrepareNalogDialog(idVrste);
    Upit.Close();
    Upit.SQL = QStringList{QStringLiteral("select * from nalozi where id=:id")};
    Upit.paramByName(QStringLiteral("id")).setAsInteger(id);
    Upit.Open();
    napuniDijalog(d, Upit);
    Upit.Close();
    if (d.exec() != QDialog::Accepted)
        return;

    const int sada = ModelNaloga->redNaloga(id);
    if (sada < 0)
        return;
    const auto podstavke = PodstavkeNaloga(polja, m_env.locale);
    for (int k = KolonaPlatilac; k < BrojKolonaNaloga; ++k)
        ModelNaloga->postaviCeliju(sada, k, podstavke[size_t(k - 1)]);
    ModelNaloga->postaviIznos(sada, polja.iznos, podstavke[KolonaIznos - 1]);
}

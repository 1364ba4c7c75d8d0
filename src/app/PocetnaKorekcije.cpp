// Bulk corrections of the selected orders from the order list's popup menu: purpose,
// dates, payment code, currency, amount, and the model and reference of either side.
// Each takes its value, writes it into every selected order with one statement that is
// committed or rolled back whole, and only then rewrites the affected cells of the
// selected rows, so a correction that fails leaves the list showing what is stored.
#include "app/PocetnaKontrole.h"
#include "app/TPocetna.h"
#include "data/NaloziModel.h"

#include "dialogs/TFindObj.h"
#include "dialogs/TKorOpisa.h"
#include "dialogs/TKorPozivaNaBr.h"
#include "platform/ErrorDispatch.h"
#include "platform/NumberForms.h"
#include "platform/Prompts.h"
#include "platform/widgets/LabeledEdit.h"
#include "platform/widgets/TJLabeledIntegerEdit.h"

#include <QLineEdit>
#include <QListWidget>

namespace {

// The selected rows of the list and their order ids, in the list's order.
struct Selekcija
{
    // Row positions and ids run in parallel: the id at a position belongs to the row at the same
    // position.
    QList<int> redovi;
    QList<qint32> ids;
    // Empty when no row is selected; every correction then ends with nothing written.
    bool prazna() const { return redovi.isEmpty(); }
};

Selekcija selekcija(const TPocetna &w, const NaloziModel &model)
{
    Selekcija s;
    s.redovi = w.SelektovaniRedoviNaloga();
    // The model turns each selected row into its order's id.
    s.ids = model.idovi(s.redovi);
    return s;
}

// A correction as its failure message names it ("Korekcija iznosa nije izvršena ...").
errors::Command korekcija(const char *cega)
{
    // Given "iznosa", the messages read "Korekcija iznosa nije izvršena i nijedan nalog nije
    // promenjen" and "Korekcija iznosa je upisana u selektovane naloge".
    const QString naziv = QStringLiteral("Korekcija ") + QString::fromUtf8(cega);
    return errors::Command(naziv + QStringLiteral(" nije izvršena i nijedan nalog nije promenjen"),
                           naziv + QStringLiteral(" je upisana u selektovane naloge"));
}

}  // namespace

void TPocetna::setupKorekcije()
{
    // Each menu entry paired with the member function it triggers, connected in one loop.
    const std::pair<QAction *, void (TPocetna::*)()> stavke[] = {
        {meniji.MenuItem2, &TPocetna::MenuItem2Click},   {meniji.MenuItem12, &TPocetna::MenuItem12Click},
        {meniji.MenuItem3, &TPocetna::MenuItem3Click},   {meniji.MenuItem1, &TPocetna::MenuItem1Click},
        {meniji.MenuItem4, &TPocetna::MenuItem4Click},   {meniji.MenuItem5, &TPocetna::MenuItem5Click},
        {meniji.MenuItem20, &TPocetna::MenuItem20Click}, {meniji.MenuItem21, &TPocetna::MenuItem21Click},
        {meniji.MenuItem17, &TPocetna::MenuItem17Click}, {meniji.MenuItem18, &TPocetna::MenuItem18Click},
        {meniji.MenuItem19, &TPocetna::MenuItem19Click}, {meniji.MenuItem22, &TPocetna::MenuItem22Click},
        {meniji.MenuItem24, &TPocetna::MenuItem24Click}, {meniji.MenuItem25, &TPocetna::MenuItem25Click}};
    for (const auto &[stavka, rukovalac] : stavke)
        connect(stavka, &QAction::triggered, this, [this, rukovalac] { (this->*rukovalac)(); });
}

// ---- purpose ----

void TPocetna::MenuItem2Click()
{
    const errors::Command komanda = korekcija("opisa plaćanja");
    const Selekcija s = selekcija(*this, *modelNaloga());
    if (s.prazna())
        return;
    const auto dijalog = std::make_unique<TKorOpisa>(this);
    if (dijalog->exec() != QDialog::Accepted)
        return;
    // The dialog's three lines are joined into one purpose text; no cell of the list is rewritten.
    korekcijeNaloga.PostaviOpis(
        s.ids, KorekcijeNaloga::TekstOpisa(dijalog->sv1->text(), dijalog->sv2->text(), dijalog->sv3->text()));
}

// ---- dates ----

void TPocetna::KorekcijaDatuma(void (KorekcijeNaloga::*postavi)(const QList<qint32> &, const QDate &),
                               bool datumIzdavanja)
{
    const Selekcija s = selekcija(*this, *modelNaloga());
    if (s.prazna())
        return;
    // An empty result, the calendar cancelled, ends the command with nothing written.
    const std::optional<QDate> dan = Kalendar.execute();
    if (!dan)
        return;
    (korekcijeNaloga.*postavi)(s.ids, *dan);
    // Only corrections that set the issue date rewrite the date column; the value-date correction
    // writes no cell.
    if (datumIzdavanja)
        modelNaloga()->postaviCelije(s.redovi, KolonaDatum, TekstDatuma(*dan));
}

void TPocetna::MenuItem12Click()
{
    const errors::Command komanda = korekcija("datuma izdavanja");
    KorekcijaDatuma(&KorekcijeNaloga::PostaviDatum, true);
}
void TPocetna::MenuItem3Click()
{
    const errors::Command komanda = korekcija("datuma valute");
    KorekcijaDatuma(&KorekcijeNaloga::PostaviDatumValute, false);
}
void TPocetna::MenuItem1Click()
{
    const errors::Command komanda = korekcija("datuma izdavanja i valute");
    KorekcijaDatuma(&KorekcijeNaloga::PostaviDatume, true);
}

void TPocetna::MenuItem4Click()
{
    const errors::Command komanda = korekcija("datuma");
    const Selekcija s = selekcija(*this, *modelNaloga());
    if (s.prazna())
        return;
    // An invalid QDate clears both dates in every selected order, and the date cells are emptied
    // to match.
    korekcijeNaloga.PostaviDatume(s.ids, QDate());
    modelNaloga()->postaviCelije(s.redovi, KolonaDatum, QString());
}

// ---- payment code ----

void TPocetna::MenuItem20Click()
{
    const errors::Command komanda = korekcija("šifre plaćanja");
    const Selekcija s = selekcija(*this, *modelNaloga());
    if (s.prazna())
        return;
    const auto dijalog = std::make_unique<TFindObj>(nullptr, this);
    dijalog->setWindowTitle(QStringLiteral("PRETAGA ŠIFRE PLAĆANJA"));
    // Deposit orders take the codes beginning with 1, the other kinds those beginning with 2.
    const QChar prvaCifra = nalozi.NalogVrste->currentIndex() == 1 ? u'1' : u'2';
    const QList<SifraPlacanja> sifre = bazaRegistara.SifrePlacanja(prvaCifra);
    dijalog->Lista->clear();
    for (const SifraPlacanja &sifra : sifre)
        dijalog->addItem(QString::number(sifra.sifra) + QStringLiteral(" - ") + sifra.opis, sifra.sifra);
    dijalog->bindFilter();
    if (dijalog->exec() != QDialog::Accepted)
        return;
    // The chosen item's value comes back as a number and is written, then shown as its decimal
    // text.
    const qint64 sifra = dijalog->chosenValue().toLongLong();
    korekcijeNaloga.PostaviSifruPlacanja(s.ids, sifra);
    modelNaloga()->postaviCelije(s.redovi, KolonaSifra, QString::number(sifra));
}

void TPocetna::MenuItem21Click()
{
    const errors::Command komanda = korekcija("šifre plaćanja");
    const Selekcija s = selekcija(*this, *modelNaloga());
    if (s.prazna())
        return;
    // std::nullopt removes the payment code, and the code cells are emptied.
    korekcijeNaloga.PostaviSifruPlacanja(s.ids, std::nullopt);
    modelNaloga()->postaviCelije(s.redovi, KolonaSifra, QString());
}

// ---- currency ----

void TPocetna::MenuItem18Click()
{
    const errors::Command komanda = korekcija("valute");
    const Selekcija s = selekcija(*this, *modelNaloga());
    if (s.prazna())
        return;
    QString valuta;
    // A cancelled question ends the command; an accepted empty answer goes on.
    if (!prompts().input(QStringLiteral("Upit"), QStringLiteral("Unesite naziv valute:"), valuta))
        return;
    // As typed, untrimmed; an empty text is stored as an empty text.
    korekcijeNaloga.PostaviValutu(s.ids, valuta);
    // The cells show exactly the text that was stored.
    modelNaloga()->postaviCelije(s.redovi, KolonaValuta, valuta);
}

void TPocetna::MenuItem19Click()
{
    const errors::Command komanda = korekcija("valute");
    const Selekcija s = selekcija(*this, *modelNaloga());
    if (s.prazna())
        return;
    // std::nullopt removes the currency, and the currency cells are emptied.
    korekcijeNaloga.PostaviValutu(s.ids, std::nullopt);
    modelNaloga()->postaviCelije(s.redovi, KolonaValuta, QString());
}

// ---- amount ----

void TPocetna::MenuItem22Click()
{
    const errors::Command komanda = korekcija("iznosa");
    const Selekcija s = selekcija(*this, *modelNaloga());
    if (s.prazna())
        return;
    QString tekst;
    if (!prompts().input(QStringLiteral("Upit"), QStringLiteral("Unesite iznos za selektovane naloge:"), tekst))
        return;
    // The regional decimal separator (the environment's locale, the system's in the program).
    const std::optional<double> iznos = parseNumber(tekst, m_env.locale);
    // Text that does not parse ends the command silently, with nothing written.
    if (!iznos)
        return;
    korekcijeNaloga.PostaviIznos(s.ids, *iznos);
    // The amount cells are rewritten by postaviIznose, which takes the number rather than a text.
    modelNaloga()->postaviIznose(s.redovi, *iznos);
}

// ---- model and reference ----

void TPocetna::KorekcijaPozivaNaBroj(bool zaduzenje)
{
    const Selekcija s = selekcija(*this, *modelNaloga());
    if (s.prazna())
        return;
    const auto dijalog = std::make_unique<TKorPozivaNaBr>(this);
    // The same dialog serves both sides; only the title tells which side is being corrected.
    dijalog->setWindowTitle(zaduzenje ? QStringLiteral("Korekcija zaduženja") : QStringLiteral("Korekcija odobrenja"));
    if (dijalog->exec() != QDialog::Accepted)
        return;
    const qint64 model = dijalog->mod_2->value();  // an empty field: 0
    const QString poziv = dijalog->poz_2->text();
    // Either side gets the same model and reference in every selected order; no cells are
    // rewritten.
    if (zaduzenje)
        korekcijeNaloga.PostaviZaduzenje(s.ids, model, poziv);
    else
        korekcijeNaloga.PostaviOdobrenje(s.ids, model, poziv);
}

void TPocetna::MenuItem24Click()
{
    const errors::Command komanda = korekcija("zaduženja");
    // The debit side is chosen by passing true.
    KorekcijaPozivaNaBroj(true);
}
void TPocetna::MenuItem25Click()
{
    const errors::Command komanda = korekcija("odobrenja");
    // The credit side is chosen by passing false.
    KorekcijaPozivaNaBroj(false);
}

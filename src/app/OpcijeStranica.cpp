/*
 * Moves options between an Opcije record and the options page's controls. postavi builds the form
 * and fills the paper sizes. postaviStampace and postaviStatuse refill their combos without
 * emitting signals, and must run before primeni if their positions are to be taken, because a
 * position is accepted only when the combo already holds that many items. primeni writes each
 * value to its control and records in `primenjene` the keys that were taken. uzmi reads the values
 * back, with combos as positions, and the SnimakOpcija form adds the limit, the chosen names and
 * the margins.
 */
#include "app/OpcijeStranica.h"

#include "data/BazaNaloga.h"
#include "platform/PaperSizes.h"

#include "ui_StranicaOpcije.h"

#include <QSignalBlocker>
#include <QStyle>

namespace {

// The radio buttons of the script choice: each is set to its own key, so both true
// ends with the second selected and both false leaves neither selected.
void setRadio(QRadioButton *button, bool on)
{
    if (on) {
        button->setChecked(true);
    } else if (button->isChecked()) {
        // setChecked(false) does not uncheck an auto-exclusive button, so exclusivity is turned
        // off for the call and then back on.
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
}

}  // namespace

bool applyPosition(QComboBox *list, int position)
{
    // -1 (no item) through count()-1 are accepted; anything else is refused and leaves the combo
    // as it was. With three items, 3 is refused and 2 is taken.
    if (position < -1 || position >= list->count())
        return false;
    // Blocked so that setting the position fires no currentIndexChanged handler.
    const QSignalBlocker block(list);
    list->setCurrentIndex(position);
    return true;
}

OpcijeStranica::OpcijeStranica() : m_ui(std::make_unique<Ui::StranicaOpcije>()) {}

void OpcijeStranica::postavi(QWidget *stranica)
{
    m_ui->setupUi(stranica);
    // The save button takes its icon from the style.
    m_ui->SpeedButton1->setIcon(stranica->style()->standardIcon(QStyle::SP_DialogSaveButton));
    // Blocked while filling, because adding the first item to an empty combo makes it current.
    const QSignalBlocker block(m_ui->PapirVel);
    // Each item's data is the size's code, and its text is the shown name.
    for (const PaperSize &p : paperSizes())
        m_ui->PapirVel->addItem(QString::fromUtf8(p.text), p.code);
}

OpcijeStranica::~OpcijeStranica() = default;

void OpcijeStranica::postaviStampace(const QStringList &imena)
{
    const QSignalBlocker block(m_ui->StampacVir);
    m_ui->StampacVir->clear();
    m_ui->StampacVir->addItems(imena);
    // The first printer, or none when the list is empty.
    m_ui->StampacVir->setCurrentIndex(m_ui->StampacVir->count() > 0 ? 0 : -1);
}

void OpcijeStranica::postaviStatuse(const QList<StavkaSifarnika> &statusi)
{
    // Both status combos get the same items, with the status id as data, and start with nothing
    // chosen.
    for (QComboBox *c : {m_ui->OpcijeOnPrintStatus, m_ui->OpcijeOnExportStatus}) {
        const QSignalBlocker block(c);
        c->clear();
        for (const StavkaSifarnika &s : statusi)
            c->addItem(s.naziv, s.id);
        c->setCurrentIndex(-1);
    }
}

void OpcijeStranica::primeni(const Opcije &o, QSet<QString> &primenjene)
{
    Ui::StranicaOpcije &u = *m_ui;
    // A key goes into primenjene only when its combo accepted the position.
    const auto pozicija = [&](QComboBox *lista, int p, const char *kljuc) {
        if (applyPosition(lista, p))
            primenjene.insert(QString::fromLatin1(kljuc));
    };

    // Spin box, check and text values are set without any check; a spin box clamps an out-of-range
    // count to its range.
    u.BrKopijaVir->setValue(o.BrKopija);
    u.AutoFil->setChecked(o.AutoFil);
    pozicija(u.OpcijeOnPrintStatus, o.id_onprintstatus, "id_onprintstatus");
    pozicija(u.OpcijeOnExportStatus, o.id_onexportstatus, "id_onexportstatus");
    pozicija(u.StampacVir, o.PrinterVir, "PrinterVir");
    pozicija(u.StampacVirTip, o.PrinterVirTip, "PrinterVirTip");
    u.Valuta->setText(o.valuta);
    u.sifPlUplata->setText(o.sifPlUplata);
    u.sifPlPrenos->setText(o.sifPlPrenos);
    pozicija(u.PapirTip, o.PapirTip, "PapirTip");
    pozicija(u.PapirVel, o.PapirVel, "PapirVel");
    pozicija(u.PapirOrent, o.PapirOrent, "PapirOrent");
    pozicija(u.OpcijePlatilacPrimalac, o.PlatilacPrimalac, "PlatilacPrimalac");
    u.BlankoNalog->setChecked(o.BlankoNalog);
    u.BrKopijaNaloga->setChecked(o.BrKopijaNaloga);
    u.AutoKorekcijaRN->setChecked(o.AutoKorekcijaRN);
    // Order matters here: Cirilica is set last.
    setRadio(u.vrPismoMatricniLatinica, o.VrstaPismaMatricniLatinica);
    setRadio(u.vrPismoMatricniCirilica, o.VrstaPismaMatricniCirilica);
    // The controls that are no list take every value.
    for (const char *kljuc :
         {"BrKopija", "AutoFil", "valuta", "sifPlUplata", "sifPlPrenos", "BlankoNalog", "BrKopijaNaloga",
          "AutoKorekcijaRN", "VrstaPismaMatricniLatinica", "VrstaPismaMatricniCirilica"})
        primenjene.insert(QString::fromLatin1(kljuc));
}

void OpcijeStranica::uzmi(Opcije &o) const
{
    const Ui::StranicaOpcije &u = *m_ui;
    o.BrKopija = u.BrKopijaVir->value();
    o.AutoFil = u.AutoFil->isChecked();
    // Positions, not the items' data: id_onprintstatus gets the combo index (-1 for none), the
    // same form that primeni takes.
    o.id_onprintstatus = u.OpcijeOnPrintStatus->currentIndex();
    o.id_onexportstatus = u.OpcijeOnExportStatus->currentIndex();
    o.PrinterVir = u.StampacVir->currentIndex();
    o.PrinterVirTip = u.StampacVirTip->currentIndex();
    o.valuta = u.Valuta->text();
    o.sifPlUplata = u.sifPlUplata->text();
    o.sifPlPrenos = u.sifPlPrenos->text();
    o.PapirTip = u.PapirTip->currentIndex();
    o.PapirVel = u.PapirVel->currentIndex();
    o.PapirOrent = u.PapirOrent->currentIndex();
    o.PlatilacPrimalac = u.OpcijePlatilacPrimalac->currentIndex();
    o.BlankoNalog = u.BlankoNalog->isChecked();
    o.BrKopijaNaloga = u.BrKopijaNaloga->isChecked();
    o.AutoKorekcijaRN = u.AutoKorekcijaRN->isChecked();
    o.VrstaPismaMatricniLatinica = u.vrPismoMatricniLatinica->isChecked();
    o.VrstaPismaMatricniCirilica = u.vrPismoMatricniCirilica->isChecked();
}

// The Opcije fields come from the other uzmi; the lines below add what Opcije does not hold.
SnimakOpcija OpcijeStranica::uzmi() const
{
    SnimakOpcija s;
    uzmi(s);
    s.Limit = m_ui->Limit->value();
    s.stampac = m_ui->StampacVir->currentText();
    // The status's text, kept beside its position in id_onprintstatus.
    s.statusPosleStampe = m_ui->OpcijeOnPrintStatus->currentText();
    s.margine = margine();
    return s;
}

void OpcijeStranica::prikaziPoVrstiStampaca()
{
    // Printer kind position 0 shows the script choice and hides the paper kind and GroupBox2; any
    // other position, -1 included, does the reverse.
    const bool matricni = m_ui->StampacVirTip->currentIndex() == 0;
    m_ui->PapirTip->setVisible(!matricni);
    m_ui->LabelPapirTip->setVisible(!matricni);
    m_ui->GroupBox2->setVisible(!matricni);
    m_ui->VrstaPismaPanel->setVisible(matricni);
}

int OpcijeStranica::tipPapira() const { return m_ui->PapirTip->currentIndex(); }

void OpcijeStranica::prikaziMargine(const Margine &m)
{
    m_ui->MariginaTop->setValue(m.top);
    m_ui->MariginaLeft->setValue(m.left);
    m_ui->PrikazLinije->setChecked(m.prikazLinije);
}

Margine OpcijeStranica::margine() const
{
    // The reverse of prikaziMargine: top, left, then the line flag.
    return {m_ui->MariginaTop->value(), m_ui->MariginaLeft->value(), m_ui->PrikazLinije->isChecked()};
}

/*
 * One dialog serves two order kinds. PrepareNalogDialog relabels it and, for deposits, hides the
 * credit block and the urgent box. One event filter over the fields of m_tabOrder handles the
 * keyboard: Enter and the arrow keys move around that cyclic order, and Enter in an empty name or
 * Insert opens the client or code search. Focusing the code field may open the code search, and
 * leaving an account field may normalize it. postaviNalog and nalog copy between the controls and
 * a Nalog. BitBtn1Click checks, normalizes, saves through the context and only then accepts.
 */
#include "dialogs/TAddNalogPrenos.h"

#include "data/BazaRegistara.h"
#include "data/KoloneNaloga.h"
#include "data/Opcije.h"
#include "data/TPartner.h"
#include "dialogs/KorekcijaRN.h"
#include "dialogs/LinijaMesta.h"
#include "dialogs/ProveraNaloga.h"
#include "dialogs/TFindObj.h"
#include "platform/DbError.h"
#include "platform/ErrorMessage.h"
#include "platform/Prompts.h"
#include "platform/widgets/LabeledEdit.h"
#include "platform/widgets/TDateTimePicker.h"
#include "platform/widgets/TJLabeledFloatEdit.h"
#include "platform/widgets/TJLabeledIntegerEdit.h"

#include "ui_AddNalogPrenos.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QStyle>

namespace {

// These are the kind ids PrepareNalogDialog compares with. Any other id gets the transfer labels
// but no title.
constexpr int idVrstePrenos = 1;
constexpr int idVrsteUplata = 2;

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

bool isWindowSwitch(const QEvent *event)
{
    // Focus changes caused by switching windows neither open the code search nor correct an
    // account.
    return LabeledEdit::isWindowSwitch(static_cast<const QFocusEvent *>(event)->reason());
}

}  // namespace

TAddNalogPrenos::TAddNalogPrenos(const NalogDialogContext &context, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::AddNalogPrenos>()), m_context(context)
{
    ui->setupUi(this);
    bindControls();

    // The title bar has no close button, so the dialog closes through BitBtn2 or Escape.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(size());
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    const QIcon search = style()->standardIcon(QStyle::SP_FileDialogContentsView);
    for (QToolButton *b : {SpeedButton3, SpeedButton2, SpeedButton4})
        b->setIcon(search);
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    datum->setCarryOverflow(true);  // the value date stops at the month's last day

    m_tabOrder = {pl1,  pl2,   pl3,   sv1,  sv2,   sv3,   pr1,   pr2,   pr3,      sifra, valuta,  iznos,
                  rn_1, mod_1, poz_1, rn_2, mod_2, poz_2, mesto, datum, d_valuta, hitno, BitBtn1, BitBtn2};
    // The buttons get no filter, so Enter on them still clicks them.
    for (QWidget *w : m_tabOrder)
        if (w != BitBtn1 && w != BitBtn2)
            w->installEventFilter(this);

    connect(SpeedButton3, &QToolButton::clicked, this, &TAddNalogPrenos::SpeedButton3Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TAddNalogPrenos::SpeedButton2Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TAddNalogPrenos::SpeedButton4Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TAddNalogPrenos::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

TAddNalogPrenos::~TAddNalogPrenos() = default;

// Copies the form's controls into the members that the handlers and the caller use.
void TAddNalogPrenos::bindControls()
{
    l1 = ui->l1;
    l2 = ui->l2;
    l3 = ui->l3;
    pl1 = ui->pl1;
    pl2 = ui->pl2;
    pl3 = ui->pl3;
    sv1 = ui->sv1;
    sv2 = ui->sv2;
    sv3 = ui->sv3;
    pr1 = ui->pr1;
    pr2 = ui->pr2;
    pr3 = ui->pr3;
    sifra = ui->sifra;
    valuta = ui->valuta;
    iznos = ui->iznos;
    rn_1 = ui->rn_1;
    mod_1 = ui->mod_1;
    poz_1 = ui->poz_1;
    rn_2 = ui->rn_2;
    mod_2 = ui->mod_2;
    poz_2 = ui->poz_2;
    mesto = ui->mesto;
    datum = ui->datum;
    d_valuta = ui->d_valuta;
    hitno = ui->hitno;
    BitBtn1 = ui->BitBtn1;
    BitBtn2 = ui->BitBtn2;
    SpeedButton3 = ui->SpeedButton3;
    SpeedButton2 = ui->SpeedButton2;
    SpeedButton4 = ui->SpeedButton4;
}

// Only the two options the dialog reads are copied, plus the registers; Sacuvaj is not set here.
NalogDialogContext NalogDialogContext::izOpcija(const Opcije &opcije, BazaRegistara *registri)
{
    NalogDialogContext c;
    c.Registri = registri;
    c.BlankoNalog = opcije.BlankoNalog;
    c.AutoKorekcijaRN = opcije.AutoKorekcijaRN;
    return c;
}

void TAddNalogPrenos::postaviPocetneVrednosti(const Opcije &opcije, int pozicijaVrste)
{
    valuta->setText(opcije.valuta);
    sifra->setValue(PocetnaSifraPlacanja(pozicijaVrste, opcije.sifPlPrenos, opcije.sifPlUplata));
}

void TAddNalogPrenos::PrepareNalogDialog(int idVrste)
{
    // Only ids 1 and 2 set a title. A deposit returns early with its own labels, while a transfer
    // and any other id fall through to the transfer labels.
    if (idVrste == idVrstePrenos) {
        setWindowTitle(QStringLiteral("\"NALOG ZA PRENOS\""));
    } else if (idVrste == idVrsteUplata) {
        setWindowTitle(QStringLiteral("\"NALOG ZA UPLATU\""));
        l1->setText(QStringLiteral("platilac"));
        l3->setText(QStringLiteral("primalac"));
        rn_1->setLabelCaption(QStringLiteral("račun primaoca"));
        poz_1->setLabelCaption(QStringLiteral("poziv na broj (odobrenje)"));
        // Hiding the credit block changes other methods too: clientSearch puts the payee's account
        // in rn_1, the code search offers codes beginning with 1, and the checks skip the payee
        // account and its reference.
        rn_2->hide();
        mod_2->hide();
        poz_2->hide();
        hitno->hide();
        return;
    }
    l1->setText(QStringLiteral("dužnik - nalogodavac"));
    l2->setText(QStringLiteral("svrha uplate"));
    l3->setText(QStringLiteral("poverilac - primalac"));
    rn_1->setLabelCaption(QStringLiteral("račun dužnika - nalogodavca"));
    poz_1->setLabelCaption(QStringLiteral("poziv na broj (zaduženje)"));
}

bool TAddNalogPrenos::eventFilter(QObject *watched, QEvent *event)
{
    auto *control = qobject_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Only Enter, Down and Up are handled here; other keys go on to the field.
        if (!isEnter(key) && key != Qt::Key_Down && key != Qt::Key_Up)
            break;
        // Every handled key first moves the focus along m_tabOrder, and any search that Enter
        // opens comes after the move.
        pl1KeyDown(control, key);
        // Enter reaches the key-press handlers of the field it was typed in; the number
        // fields never pass it on.
        if (isEnter(key)) {
            if (control == pr1)
                pr1KeyPress(control);
            else if (control != hitno && control != sifra && control != iznos && control != mod_1 && control != mod_2)
                pl1KeyPress();
        }
        // Consuming the key keeps it from the field, so Enter never reaches the dialog's default
        // button.
        return true;
    }
    case QEvent::KeyRelease: {
        const auto *ke = static_cast<QKeyEvent *>(event);
        // Insert acts on release and ignores auto-repeat, so holding it down opens one search.
        if (ke->key() != Qt::Key_Insert || ke->isAutoRepeat())
            break;
        if (control == pl1 || control == pl2 || control == pl3)
            SpeedButton3Click();
        else if (control == pr1 || control == pr2 || control == pr3)
            SpeedButton2Click();
        else if (control == sifra)
            SpeedButton4Click();
        break;
    }
    case QEvent::FocusIn:
        if (control == sifra && !isWindowSwitch(event))
            // After the field has taken the focus.
            QMetaObject::invokeMethod(this, &TAddNalogPrenos::sifraEnter, Qt::QueuedConnection);
        break;
    case QEvent::FocusOut:
        if ((control == rn_1 || control == rn_2) && !isWindowSwitch(event))
            rnExit(static_cast<LabeledEdit *>(control));
        break;
    default: break;
    }
    // Key releases and focus events, after the handling above, still reach the field.
    return QDialog::eventFilter(watched, event);
}

void TAddNalogPrenos::pl1KeyDown(QWidget *control, int key)
{
    // A control outside the order moves nothing.
    const int from = m_tabOrder.indexOf(control);
    if (from < 0)
        return;
    const int step = key == Qt::Key_Up ? -1 : 1;
    const int count = int(m_tabOrder.size());
    for (int n = 1; n < count; ++n) {
        // The double modulo wraps both ways. For example, Up from position 0 of 24 gives (-1 % 24
        // + 24) % 24 = 23, which is BitBtn2. Hidden or disabled controls are skipped, and the loop
        // never lands back on the starting control.
        QWidget *next = m_tabOrder[((from + step * n) % count + count) % count];
        if (next->isVisibleTo(this) && next->isEnabled()) {
            next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

void TAddNalogPrenos::pl1KeyPress()
{
    // This looks only at pl1, whichever field the Enter came from.
    if (pl1->text().isEmpty())
        SpeedButton3Click();
}

void TAddNalogPrenos::pr1KeyPress(QWidget *control)
{
    if (control == pr1 && pr1->text().isEmpty())
        SpeedButton2Click();
}

void TAddNalogPrenos::sifraEnter()
{
    // An empty code or a code of 0 opens the search.
    if (sifra->hasFocus() && (sifra->isEmpty() || sifra->value() == 0))
        SpeedButton4Click();
}

void TAddNalogPrenos::rnExit(LabeledEdit *racun)
{
    // The correction runs only with the option on, and an empty account stays empty.
    if (m_context.AutoKorekcijaRN && !racun->text().isEmpty())
        racun->setText(KorekcijaRN(racun->text()));
}

void TAddNalogPrenos::SpeedButton3Click() { clientSearch(true); }

void TAddNalogPrenos::SpeedButton2Click() { clientSearch(false); }

void TAddNalogPrenos::clientSearch(bool platilac)
{
    // Each search lists the clients the registers return at that moment.
    TFindObj find(nullptr, this);
    find.setWindowTitle(platilac ? QStringLiteral("PRETAGA DUŽNIKA") : QStringLiteral("PRETAGA POVERIOCA"));
    find.Lista->clear();
    for (const TPartner &p : m_context.Registri->KomitentiZaPretragu())
        find.addItem(p.Naziv + QStringLiteral(" - ") + p.Adresa + QStringLiteral(" (") + p.Mesto + u')',
                     QVariant::fromValue(p));
    find.bindFilter();

    if (find.exec() != QDialog::Accepted)
        return;
    const TPartner p = find.chosenValue().value<TPartner>();
    // In a transfer, the payer's account goes to rn_1 and the payee's to rn_2. In a deposit the
    // payer's account is left alone, and the payee's goes to rn_1, which is relabelled "račun
    // primaoca".
    const bool kreditniBlok = rn_2->isVisibleTo(this);
    if (platilac) {
        if (kreditniBlok)
            rn_1->setText(p.BrRn);
        pl1->setText(p.Naziv);
        pl2->setText(p.Adresa);
        pl3->setText(LinijaMesta(p.Ptt, p.Mesto));
    } else {
        (kreditniBlok ? rn_2 : rn_1)->setText(p.BrRn);
        pr1->setText(p.Naziv);
        pr2->setText(p.Adresa);
        pr3->setText(LinijaMesta(p.Ptt, p.Mesto));
    }
}

void TAddNalogPrenos::SpeedButton4Click()
{
    TFindObj find(nullptr, this);
    find.setWindowTitle(QStringLiteral("PRETAGA ŠIFRE PLAĆANJA"));
    find.Lista->clear();
    // Orders with a credit block take codes beginning with 2, deposit orders codes beginning with 1.
    for (const SifraPlacanja &s : m_context.Registri->SifrePlacanja(poz_2->isVisibleTo(this) ? u'2' : u'1'))
        find.addItem(QString::number(s.sifra) + QStringLiteral(" - ") + s.opis, s.sifra);
    find.bindFilter();

    if (find.exec() == QDialog::Accepted)
        sifra->setValue(find.chosenValue().toInt());
}

QWidget *TAddNalogPrenos::fieldOf(PoljeNaloga polje) const
{
    switch (polje) {
    case PoljeNaloga::pl1: return pl1;
    case PoljeNaloga::sv1: return sv1;
    case PoljeNaloga::pr1: return pr1;
    case PoljeNaloga::iznos: return iznos;
    case PoljeNaloga::rn_1: return rn_1;
    case PoljeNaloga::poz_1: return poz_1;
    case PoljeNaloga::rn_2: return rn_2;
    case PoljeNaloga::poz_2: return poz_2;
    }
    // This is reached only for a value outside the enum's cases.
    return nullptr;
}

namespace {

std::optional<qint64> vrednost(const TJLabeledIntegerEdit *polje)
{
    // An empty field gives no value rather than 0.
    return polje->isEmpty() ? std::nullopt : std::optional<qint64>(polje->value());
}

QByteArray linije(const QLineEdit *l1, const QLineEdit *l2, const QLineEdit *l3)
{
    return SpojiLinije({l1->text(), l2->text(), l3->text()});
}

void postaviLinije(QLineEdit *l1, QLineEdit *l2, QLineEdit *l3, const QByteArray &tekst)
{
    const TriLinije l = Linije(tekst);
    l1->setText(l[0]);
    l2->setText(l[1]);
    l3->setText(l[2]);
}

}  // namespace

void TAddNalogPrenos::postaviNalog(const Nalog &n)
{
    postaviLinije(pl1, pl2, pl3, n.platilac);
    postaviLinije(pr1, pr2, pr3, n.primalac);
    // A missing code or model is shown as 0.
    sifra->setValue(int(n.sifPl.value_or(0)));
    postaviLinije(sv1, sv2, sv3, n.opis);
    valuta->setText(QString::fromUtf8(n.valuta));
    iznos->setValue(n.iznos);
    mod_1->setValue(int(n.mod1.value_or(0)));
    poz_1->setText(QString::fromUtf8(n.poz1));
    rn_1->setText(QString::fromUtf8(n.rnPl));
    mod_2->setValue(int(n.mod2.value_or(0)));
    poz_2->setText(QString::fromUtf8(n.poz2));
    rn_2->setText(QString::fromUtf8(n.rnPr));
    mesto->setText(QString::fromUtf8(n.mesto));
    datum->setValue(n.datum);
    d_valuta->setValue(n.dValute);
    hitno->setChecked(n.hitno);
}

Nalog TAddNalogPrenos::nalog() const
{
    Nalog n;
    n.platilac = linije(pl1, pl2, pl3);
    n.opis = linije(sv1, sv2, sv3);
    n.primalac = linije(pr1, pr2, pr3);
    n.sifPl = vrednost(sifra);
    n.valuta = valuta->text().toUtf8();
    n.iznos = iznos->value();
    n.mod1 = vrednost(mod_1);
    n.poz1 = poz_1->text().toUtf8();
    n.rnPl = rn_1->text().toUtf8();
    n.mod2 = vrednost(mod_2);
    n.poz2 = poz_2->text().toUtf8();
    n.rnPr = rn_2->text().toUtf8();
    n.mesto = mesto->text().toUtf8();
    n.datum = datum->value();
    n.dValute = d_valuta->value();
    n.hitno = hitno->isChecked();
    return n;
}

// isVisibleTo works before the dialog is shown, so the layout is known even then.
bool TAddNalogPrenos::odobrenjePrikazano() const { return mod_2->isVisibleTo(this); }

void TAddNalogPrenos::BitBtn1Click()
{
    // A number field still holding a text that is no number (one out of range too): its
    // last value must not be taken for what it shows.
    for (LabeledNumberEdit *broj : std::initializer_list<LabeledNumberEdit *>{sifra, iznos, mod_1, mod_2})
        if (broj->isVisibleTo(this) && !broj->checkText()) {
            broj->setFocus();
            return;
        }

    // The visibility of the credit fields decides whether their checks apply.
    const UsloviProvere uslovi{rn_2->isVisibleTo(this), poz_2->isVisibleTo(this), m_context.BlankoNalog};
    if (const auto greska = ProveriNalog(nalog(), uslovi)) {
        dlg::error(greska->poruka);
        fieldOf(greska->polje)->setFocus();
        return;
    }
    // The accounts are normalized even when the focus never left their fields. The check above saw
    // the texts as typed, while nalog() is read again below, so the save gets the corrected
    // accounts.
    rnExit(rn_1);
    rnExit(rn_2);
    if (m_context.Sacuvaj) {
        try {
            // On a database error the message is shown and the dialog stays open. Only DbError is
            // caught here.
            m_context.Sacuvaj(nalog());
        } catch (const DbError &e) {
            dlg::error(errors::sentence(QStringLiteral("Nalog nije sačuvan"), {e.message()}));
            return;
        }
    }
    // Without a Sacuvaj callback the dialog simply accepts, and the caller reads nalog().
    accept();
}

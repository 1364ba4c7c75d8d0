/*
 * Sets up the client dialog from its designer form and exposes the controls as public pointers.
 * The account combo box serves as the editable account list, and its current index is the chosen
 * account. The tool buttons add, edit and delete entries through prompts. OK closes only once a
 * name is given, Close and Escape end with kZatvoren, and Enter in the three text fields steps the
 * focus forward.
 */
#include "dialogs/TAddFirme.h"

#include "platform/Prompts.h"

#include "ui_AddFirme.h"

#include <QKeyEvent>
#include <QStyle>

TAddFirme::TAddFirme(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::AddFirme>())
{
    ui->setupUi(this);
    // The form's controls are copied to public pointers so the caller and the handlers use them
    // directly; the dialog stays their parent.
    naziv = ui->naziv;
    adresa = ui->adresa;
    mesto = ui->mesto;
    br_racuna = ui->br_racuna;
    BitBtn1 = ui->BitBtn1;
    BitBtn2 = ui->BitBtn2;
    SpeedButton1 = ui->SpeedButton1;
    SpeedButton2 = ui->SpeedButton2;
    SpeedButton3 = ui->SpeedButton3;

    // The customized title bar keeps only the title and the close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The dialog is fixed at the size the form gave it.
    setFixedSize(size());
    QStyle *s = style();
    SpeedButton1->setIcon(s->standardIcon(QStyle::SP_FileDialogNewFolder));
    SpeedButton2->setIcon(s->standardIcon(QStyle::SP_FileDialogDetailedView));
    SpeedButton3->setIcon(s->standardIcon(QStyle::SP_TrashIcon));
    BitBtn1->setIcon(s->standardIcon(QStyle::SP_DialogOkButton));
    BitBtn2->setIcon(s->standardIcon(QStyle::SP_DialogCloseButton));

    // Only the three line edits are filtered; the account box keeps its own key handling.
    for (QLineEdit *e : {naziv, adresa, mesto})
        e->installEventFilter(this);
    connect(SpeedButton1, &QToolButton::clicked, this, &TAddFirme::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TAddFirme::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TAddFirme::SpeedButton3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TAddFirme::BitBtn1Click);
    // Close goes through the overridden reject, so it ends with kZatvoren just as Escape does.
    connect(BitBtn2, &QPushButton::clicked, this, &TAddFirme::reject);
}

TAddFirme::~TAddFirme() = default;

void TAddFirme::postaviRacune(const QStringList &racuni, int izabrani)
{
    br_racuna->clear();
    br_racuna->addItems(racuni);
    // A position outside the list gives -1, meaning no chosen account. For example, 3 with two
    // accounts chooses none.
    br_racuna->setCurrentIndex(izabrani >= 0 && izabrani < racuni.size() ? izabrani : -1);
}

Komitent TAddFirme::komitent() const
{
    Komitent k;
    k.naziv = naziv->text();
    k.adresa = adresa->text();
    k.mesto = mesto->text();
    for (int i = 0; i < br_racuna->count(); ++i)
        k.racuni.append(br_racuna->itemText(i));
    // This is -1 when no account is chosen.
    k.izabrani = br_racuna->currentIndex();
    return k;
}

void TAddFirme::SpeedButton1Click()
{
    QString racun;
    // A cancelled prompt adds nothing; an accepted text is added as it is, unchecked.
    if (!prompts().input(QStringLiteral("Upit"), QStringLiteral("Unesite broj tekućeg računa:"), racun))
        return;
    br_racuna->addItem(racun);
    // While no account is chosen, adding an account makes the first entry the chosen one.
    // Otherwise the choice stays where it was.
    if (br_racuna->currentIndex() < 0)
        br_racuna->setCurrentIndex(0);
}

void TAddFirme::SpeedButton2Click()
{
    const int i = br_racuna->currentIndex();
    if (i < 0)
        return;
    QString racun = br_racuna->itemText(i);
    if (!prompts().input(QStringLiteral("Upit"), QStringLiteral("Korekcija tekućeg računa:"), racun))
        return;
    // The entry is edited in place, so the chosen position does not change.
    br_racuna->setItemText(i, racun);
}

void TAddFirme::SpeedButton3Click()
{
    const int i = br_racuna->currentIndex();
    if (i < 0)
        return;
    // The entry is removed only after the user confirms.
    if (!dlg::confirm(QStringLiteral("Provera"), QStringLiteral("Sigurno želite izbrisati selektovanu stavku?"),
                      QMessageBox::No | QMessageBox::Ok, Prompts::Icon::Warning))
        return;
    br_racuna->removeItem(i);
    // The entry that took its place is chosen; after the last one, none.
    br_racuna->setCurrentIndex(i < br_racuna->count() ? i : -1);
}

void TAddFirme::BitBtn1Click()
{
    // An empty name keeps the dialog open with the focus on the name; no other field is checked.
    if (naziv->text().isEmpty()) {
        dlg::showMessage(QStringLiteral("Niste uneli naziv!"));
        naziv->setFocus();
        return;
    }
    accept();
}

// Escape reaches this override as well, so callers see kZatvoren rather than Rejected for every
// close without OK.
void TAddFirme::reject() { done(kZatvoren); }

bool TAddFirme::eventFilter(QObject *watched, QEvent *event)
{
    // nazivKeyPress: Enter moves on to the next control in tab order.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The order is naziv, then adresa, then mesto, then OK; mesto falls to the last
            // branch.
            QWidget *sledeci = watched == naziv ? static_cast<QWidget *>(adresa)
                : watched == adresa             ? static_cast<QWidget *>(mesto)
                                                : static_cast<QWidget *>(BitBtn1);
            sledeci->setFocus(Qt::TabFocusReason);
            // Returning true keeps the key from the line edit, so the key is not also passed on to
            // the dialog.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

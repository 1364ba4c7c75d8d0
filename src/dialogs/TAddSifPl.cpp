/*
 * Asks for a payment code and its description, and Enter steps from the code to the description
 * and then to OK. OK checks that the code is a number and the description is not empty, then runs
 * the optional Sacuvaj. The dialog closes with Accepted only when Sacuvaj returns, and Close and
 * Escape close it with kZatvoren.
 */
#include "dialogs/TAddSifPl.h"

#include "data/BazaRegistara.h"
#include "platform/Prompts.h"

#include "ui_AddSifPl.h"

#include <QKeyEvent>
#include <QStyle>

TAddSifPl::TAddSifPl(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::AddSifPl>())
{
    ui->setupUi(this);
    sifra = ui->sifra;
    opis = ui->opis;
    BitBtn1 = ui->BitBtn1;
    BitBtn2 = ui->BitBtn2;

    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));

    sifra->installEventFilter(this);
    opis->installEventFilter(this);
    connect(BitBtn1, &QPushButton::clicked, this, &TAddSifPl::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TAddSifPl::reject);
}

TAddSifPl::~TAddSifPl() = default;

// There is no check here: "abc" or an empty field give 0, as QString::toInt does when it fails.
qint32 TAddSifPl::vrednostSifre() const { return sifra->text().toInt(); }

void TAddSifPl::upozorenje(const QString &tekst, QLineEdit *polje)
{
    prompts().message(QString(), tekst, Prompts::Icon::Warning, QMessageBox::Ok);
    polje->setFocus();
}

void TAddSifPl::BitBtn1Click()
{
    bool broj = false;
    const qint32 vrednost = sifra->text().toInt(&broj);
    if (!broj) {
        upozorenje(QStringLiteral("Šifra plaćanja mora biti broj!"), sifra);
        return;
    }
    if (opis->text().isEmpty()) {
        upozorenje(QStringLiteral("Morate uneti opis plaćnja!"), opis);
        return;
    }
    // If Sacuvaj is not set, OK only checks the fields and closes.
    if (Sacuvaj) {
        try {
            Sacuvaj(vrednost, opis->text());
        } catch (const SifraPostoji &e) {
            upozorenje(e.message(), sifra);
            return;
        }
    }
    accept();
}

// QDialog runs reject for Escape and for the window's close button, and BitBtn2 is connected to
// it, so exec() returns kZatvoren (11) for all of them instead of Rejected.
void TAddSifPl::reject() { done(kZatvoren); }

bool TAddSifPl::eventFilter(QObject *watched, QEvent *event)
{
    // sifraKeyPress: Enter moves on to the next control in tab order.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            (watched == sifra ? static_cast<QWidget *>(opis) : static_cast<QWidget *>(BitBtn1))
                ->setFocus(Qt::TabFocusReason);
            // Returning true consumes the key, so the edit never sees it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

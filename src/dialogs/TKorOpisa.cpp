/*
 * Collects up to three purpose lines, with focus on the first line each time the dialog is shown.
 * Enter, Down and Up move between the controls without swallowing the key. OK refuses only when
 * all three lines are empty.
 */
#include "dialogs/TKorOpisa.h"

#include "platform/Prompts.h"

#include "ui_KorOpisa.h"

#include <QKeyEvent>
#include <QStyle>

TKorOpisa::TKorOpisa(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::KorOpisa>())
{
    ui->setupUi(this);
    sv1 = ui->sv1;
    sv2 = ui->sv2;
    sv3 = ui->sv3;
    BitBtn1 = ui->BitBtn1;
    BitBtn2 = ui->BitBtn2;

    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));

    for (QLineEdit *linija : {sv1, sv2, sv3})
        linija->installEventFilter(this);
    connect(BitBtn1, &QPushButton::clicked, this, &TKorOpisa::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TKorOpisa::reject);
}

TKorOpisa::~TKorOpisa() = default;

void TKorOpisa::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    sv1->setFocus();
}

void TKorOpisa::BitBtn1Click()
{
    // One non-empty line of the three is enough, for example when only sv3 is filled.
    if (sv1->text().isEmpty() && sv2->text().isEmpty() && sv3->text().isEmpty()) {
        dlg::error(QStringLiteral("Niste naveli opis uplate!"));
        sv1->setFocus();
        return;
    }
    accept();
}

// QDialog runs reject for Escape and for the window's close button, and BitBtn2 is connected to
// it, so exec() returns kZatvoren (11) for all of them.
void TKorOpisa::reject() { done(kZatvoren); }

bool TKorOpisa::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == sv1 || watched == sv2 || watched == sv3))
        sv1KeyDown(static_cast<QKeyEvent *>(event)->key());
    return QDialog::eventFilter(watched, event);
}

void TKorOpisa::sv1KeyDown(int key)
{
    // focusNextPrevChild follows the tab order, so Down or Enter on sv3 moves on to whatever
    // control comes after it.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down)
        focusNextPrevChild(true);
    else if (key == Qt::Key_Up)
        focusNextPrevChild(false);
}

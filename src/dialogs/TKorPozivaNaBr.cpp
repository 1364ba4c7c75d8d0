#include "dialogs/TKorPozivaNaBr.h"

#include "platform/widgets/LabeledEdit.h"
#include "platform/widgets/TJLabeledIntegerEdit.h"

#include "ui_KorPozivaNaBr.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>

TKorPozivaNaBr::TKorPozivaNaBr(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::KorPozivaNaBr>())
{
    ui->setupUi(this);
    mod_2 = ui->mod_2;
    poz_2 = ui->poz_2;
    BitBtn1 = ui->BitBtn1;

    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));

    mod_2->installEventFilter(this);
    poz_2->installEventFilter(this);
    connect(BitBtn1, &QPushButton::clicked, this, &TKorPozivaNaBr::BitBtn1Click);
}

TKorPozivaNaBr::~TKorPozivaNaBr() = default;

void TKorPozivaNaBr::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TKorPozivaNaBr::FormShow()
{
    mod_2->setFocus();
    mod_2->clearValue();
}

void TKorPozivaNaBr::BitBtn1Click()
{
    // A model field still holding a text that is no number (one out of range too): its
    // last value must not be taken for what it shows. The field says so, also when
    // "Primeni" is pressed by its shortcut without leaving it.
    if (!mod_2->checkText()) {
        mod_2->setFocus();
        return;
    }
    if (poz_2->text().isEmpty())
        return;
    accept();
}

bool TKorPozivaNaBr::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == mod_2 || watched == poz_2))
        mod_2KeyDown(static_cast<QKeyEvent *>(event)->key());
    return QDialog::eventFilter(watched, event);
}

void TKorPozivaNaBr::mod_2KeyDown(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down)
        focusNextPrevChild(true);
    else if (key == Qt::Key_Up)
        focusNextPrevChild(false);
}

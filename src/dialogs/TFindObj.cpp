/*
 * Shows a list of text items, each carrying a value under Qt::UserRole, and lets the user choose
 * one. The TListFilterEdit bound to the list narrows it. Enter in the filter moves to the list
 * once an item is selected; Enter in the list, or OK, accepts only an item whose value is not
 * zero. When a BazaNaloga is given, BitBtn4 deletes the chosen template from it and from the
 * filtered list.
 */
#include "dialogs/TFindObj.h"

#include "data/BazaNaloga.h"
#include "platform/ErrorDispatch.h"
#include "platform/Prompts.h"
#include "platform/widgets/TListFilterEdit.h"

#include "ui_FindObj.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QStyle>

TFindObj::TFindObj(BazaNaloga *sabloni, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::FindObj>()), m_sabloni(sabloni)
{
    ui->setupUi(this);
    FilterText = ui->FilterText;
    Lista = ui->Lista;
    BitBtn1 = ui->BitBtn1;
    BitBtn2 = ui->BitBtn2;
    BitBtn4 = ui->BitBtn4;

    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());

    // A bold fixed-pitch face: Consolas where it exists, otherwise any monospace font through the
    // style hint.
    QFont font(QStringLiteral("Consolas"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setBold(true);
    font.setPixelSize(13);
    Lista->setFont(font);

    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    BitBtn4->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));

    connect(BitBtn1, &QPushButton::clicked, this, &TFindObj::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn4, &QPushButton::clicked, this, &TFindObj::BitBtn4Click);
    FilterText->installEventFilter(this);
    Lista->installEventFilter(this);
    // This binds the still-empty list; bindFilter binds it again after the items are added.
    FilterText->setFilteredListbox(Lista);
}

TFindObj::~TFindObj() = default;

void TFindObj::addItem(const QString &text, const QVariant &value)
{
    auto *item = new QListWidgetItem(text, Lista);
    item->setData(Qt::UserRole, value);
}

void TFindObj::bindFilter()
{
    // Unbinding first makes the second call a fresh bind rather than a repeat of the current one.
    FilterText->setFilteredListbox(nullptr);
    FilterText->setFilteredListbox(Lista);
}

bool TFindObj::isZeroValue(const QVariant &value)
{
    // An item added with no value counts as zero, so it can never be chosen.
    if (!value.isValid() || value.isNull())
        return true;
    bool number = false;
    // Text such as "0" converts and counts as zero; a value that is not a number, such as a
    // record, never does.
    const qlonglong n = value.toLongLong(&number);
    return number && n == 0;
}

QListWidgetItem *TFindObj::chosenItem() const
{
    QListWidgetItem *item = Lista->currentItem();
    // Being current is not enough, because after clearSelection an item can stay current but
    // unselected.
    if (!item || !item->isSelected() || isZeroValue(item->data(Qt::UserRole)))
        return nullptr;
    return item;
}

QVariant TFindObj::chosenValue() const
{
    const QListWidgetItem *item = Lista->currentItem();
    // Unlike chosenItem, this does no zero check. Here Accepted comes only through BitBtn1Click,
    // which does check.
    return item && item->isSelected() ? item->data(Qt::UserRole) : QVariant();
}

void TFindObj::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TFindObj::FormShow()
{
    // This runs at every show, so a reused dialog opens with an empty filter that has the focus.
    FilterText->clear();
    FilterText->setFocus();
}

void TFindObj::BitBtn1Click()
{
    if (chosenItem())
        accept();
}

bool TFindObj::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (watched == FilterText)
            FilterTextKeyDown(key);
        else if (watched == Lista)
            ListaKeyDown(key);
    }
    // The keys are not consumed, so the filter and the list still handle Enter after these
    // handlers run.
    return QDialog::eventFilter(watched, event);
}

void TFindObj::FilterTextKeyDown(int key)
{
    const QListWidgetItem *item = Lista->currentItem();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && item && item->isSelected())
        Lista->setFocus();
}

void TFindObj::ListaKeyDown(int key)
{
    const QListWidgetItem *item = Lista->currentItem();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && item && item->isSelected())
        BitBtn1Click();
}

void TFindObj::BitBtn4Click()
{
    const errors::Command komanda(QStringLiteral("Šablon nije obrisan"), QStringLiteral("Šablon je obrisan"));
    QListWidgetItem *item = chosenItem();
    if (!item)
        return;
    if (prompts().message(QStringLiteral("Povera"), QStringLiteral("Sigurno želite obrisati selektovanu stavku?"),
                          Prompts::Icon::Question, QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;

    const qint32 id = qint32(item->data(Qt::UserRole).toLongLong());
    if (!m_sabloni)
        return;
    m_sabloni->ObrisiSablon(id);

    dlg::info(QStringLiteral("Šablon je uspešno izbrisan!"));

    // The item is removed through the filter edit so the filter and the list agree. Clearing the
    // current row and the selection then leaves no chosen item, so OK and delete do nothing until
    // the user picks again.
    FilterText->removeItem(item);
    Lista->setCurrentRow(-1);
    Lista->clearSelection();
}

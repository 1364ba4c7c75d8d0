/*
 * Filters a bound QListWidget by rebuilding it from m_source on every text change. Each item
 * carries its source row as a serial under serialRole. The serial survives rebuilds, so removeItem
 * and the kept selection can find the same entry again. Arrow and page keys are taken before the
 * line edit and move the list's current row through moveSelection, which clamps the row and
 * scrolls to it.
 */
#include "platform/widgets/TListFilterEdit.h"

#include <QKeyEvent>
#include <QListWidget>
#include <algorithm>

namespace {
constexpr int serialRole = Qt::UserRole + 1;
}

TListFilterEdit::TListFilterEdit(QWidget *parent) : QLineEdit(parent)
{
    setPlaceholderText(QStringLiteral("(Tekst pretrage)"));
    setFrame(false);
    setClearButtonEnabled(true);
    connect(this, &QLineEdit::textChanged, this, &TListFilterEdit::applyFilter);
}

void TListFilterEdit::setFilteredListbox(QListWidget *list)
{
    if (list == m_list)
        return;
    m_list = list;
    m_source.clear();
    if (!m_list)
        return;
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem *item = m_list->item(row);
        // Serials are the rows at binding time, so they are unique within m_source.
        item->setData(serialRole, row);
        m_source.push_back({item->text(), item->data(Qt::UserRole), row});
    }
}

void TListFilterEdit::removeItem(QListWidgetItem *item)
{
    if (!item)
        return;
    const QVariant serial = item->data(serialRole);
    if (serial.isValid())
        std::erase_if(m_source, [&](const Entry &e) { return e.serial == serial.toInt(); });
    delete item;
}

void TListFilterEdit::applyFilter()
{
    if (!m_list)
        return;
    const QString filter = text().toLower();
    const QListWidgetItem *current = m_list->currentItem();
    // Only a current item that is also selected counts. -1 matches no entry, since serials start
    // at 0.
    const int selectedSerial = current && current->isSelected() ? current->data(serialRole).toInt() : -1;

    // clear deletes the old items. Their replacements get their serial back, so later rebuilds and
    // removeItem still recognize them.
    m_list->clear();
    int selectRow = -1;
    for (const Entry &e : m_source) {
        if (!filter.isEmpty() && !e.text.toLower().contains(filter))
            continue;
        auto *item = new QListWidgetItem(e.text, m_list);
        item->setData(Qt::UserRole, e.value);
        item->setData(serialRole, e.serial);
        if (e.serial == selectedSerial)
            selectRow = m_list->count() - 1;
    }
    // Keep the chosen item while it is shown; otherwise a filter offers its first match.
    if (selectRow < 0 && !filter.isEmpty() && m_list->count() > 0)
        selectRow = 0;
    moveSelection(selectRow);
}

void TListFilterEdit::moveSelection(int row)
{
    if (!m_list)
        return;
    if (row < 0 || m_list->count() == 0) {
        m_list->setCurrentRow(-1);
        m_list->clearSelection();
        return;
    }
    // Example: with 5 rows, Page Down from row 3 with 10 rows per page asks for row 13 and lands
    // on row 4.
    row = std::clamp(row, 0, m_list->count() - 1);
    m_list->setCurrentRow(row);
    m_list->scrollToItem(m_list->item(row));
}

int TListFilterEdit::rowsPerPage() const
{
    const int rowHeight = m_list->sizeHintForRow(0);
    // Counts the whole rows that fit in the viewport, measured by the first row's height, and is
    // never below 1.
    return rowHeight > 0 ? std::max(1, m_list->viewport()->height() / rowHeight) : 1;
}

void TListFilterEdit::keyPressEvent(QKeyEvent *event)
{
    if (m_list && m_list->count() > 0) {
        // With nothing selected the row is -1: Down then picks row 0, and Up is held at 0.
        const int row = m_list->currentItem() && m_list->currentItem()->isSelected() ? m_list->currentRow() : -1;
        const bool ctrl = event->modifiers() & Qt::ControlModifier;
        switch (event->key()) {
        case Qt::Key_Up: moveSelection(std::max(row - 1, 0)); return;
        case Qt::Key_Down: moveSelection(row + 1); return;
        case Qt::Key_PageUp: moveSelection(std::max(row - rowsPerPage(), 0)); return;
        case Qt::Key_PageDown: moveSelection(row < 0 ? 0 : row + rowsPerPage()); return;
        case Qt::Key_Home:
            if (ctrl) {
                moveSelection(0);
                return;
            }
            break;
        case Qt::Key_End:
            if (ctrl) {
                moveSelection(m_list->count() - 1);
                return;
            }
            break;
        default: break;
        }
    }
    QLineEdit::keyPressEvent(event);
}

// A filter box bound to a list box. Binding copies the list's items (text and the value
// kept under Qt::UserRole); from then on every change of the text rebuilds the list from
// that copy with the items whose text contains the filter text, ignoring case, in the
// order they were added. Up, Down, Page Up, Page Down, Ctrl+Home and Ctrl+End move the
// list's selection while the focus stays here.
#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QVariant>
#include <vector>

class TListFilterEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TListFilterEdit(QWidget *parent = nullptr);

    // Binding to the list already bound does nothing; another list (or none) replaces
    // the copy with that list's items.
    void setFilteredListbox(QListWidget *list);
    // Removes the item from the list and from the copy, so no filter brings it back.
    void removeItem(QListWidgetItem *item);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Entry
    {
        QString text;
        QVariant value;
        int serial;
    };

    void applyFilter();
    void moveSelection(int row);
    int rowsPerPage() const;

    QPointer<QListWidget> m_list;
    std::vector<Entry> m_source;
};

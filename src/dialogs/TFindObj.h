// The pick-from-list dialog: a list of (text, value) items narrowed by a filter box; the
// caller fills it, shows it and reads the value of the chosen item. A value of zero
// marks an item that can be seen but not chosen. For template choices it can also
// delete the chosen template.
//
// Calling order: set the caption (and show BitBtn4 for templates), run the query,
// Lista->clear(), addItem per row, close the query, bindFilter(), exec(); on
// QDialog::Accepted read chosenValue().
#pragma once

#include <QDialog>
#include <QVariant>
#include <memory>

class BazaNaloga;
class QListWidget;
class QPushButton;
class TListFilterEdit;

namespace Ui {
class FindObj;
}

class TFindObj : public QDialog
{
    Q_OBJECT
public:
    // `sabloni` deletes the chosen template (BitBtn4); the other choices need none.
    explicit TFindObj(BazaNaloga *sabloni = nullptr, QWidget *parent = nullptr);
    ~TFindObj() override;

    // The form's controls.
    TListFilterEdit *FilterText;
    QListWidget *Lista;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;
    QPushButton *BitBtn4;

    // Appends an item to Lista. A value may be a number (code, id) or a record.
    void addItem(const QString &text, const QVariant &value);
    // Unbinds and binds the filter again, so that it takes the items just added.
    void bindFilter();
    // The value of the selected item (invalid when none is selected).
    QVariant chosenValue() const;
    // True for an invalid value and for a number equal to zero.
    static bool isZeroValue(const QVariant &value);

    void BitBtn1Click();
    void BitBtn4Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    // Both pass the key on.
    void FilterTextKeyDown(int key);
    void ListaKeyDown(int key);
    // The selected item when it carries a value, else null.
    class QListWidgetItem *chosenItem() const;

    std::unique_ptr<Ui::FindObj> ui;
    BazaNaloga *m_sabloni;
};

// A model and reference number for the selected orders (the caller sets the caption and
// reads mod_2 and poz_2). The model may stay empty (model 0); "Primeni" does nothing
// while the reference is empty. There is no cancel button: closing the window cancels.
#pragma once

#include <QDialog>
#include <memory>

class QPushButton;
class TJLabeledIntegerEdit;
class LabeledEdit;

namespace Ui {
class KorPozivaNaBr;
}

class TKorPozivaNaBr : public QDialog
{
    Q_OBJECT
public:
    explicit TKorPozivaNaBr(QWidget *parent = nullptr);
    ~TKorPozivaNaBr() override;

    // The form's controls.
    TJLabeledIntegerEdit *mod_2;
    LabeledEdit *poz_2;
    QPushButton *BitBtn1;

    // OK once there is a reference (and the model field holds a number or nothing).
    void BitBtn1Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    // Enter and Down move to the next control, Up to the previous one; the key goes on.
    void mod_2KeyDown(int key);

    std::unique_ptr<Ui::KorPozivaNaBr> ui;
};

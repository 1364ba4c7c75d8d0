// The client dialog: name, address, place and the client's account list, of which one
// entry may be the chosen account. The caller sets the caption and the values, shows it
// and on OK reads them back; the dialog checks only that a name is given.
#pragma once

#include "data/Komitent.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace Ui {
class AddFirme;
}

class TAddFirme : public QDialog
{
    Q_OBJECT
public:
    // The result of Close and Escape.
    static constexpr int kZatvoren = 11;

    explicit TAddFirme(QWidget *parent = nullptr);
    ~TAddFirme() override;

    // The form's controls.
    QLineEdit *naziv;
    QLineEdit *adresa;
    QLineEdit *mesto;
    QComboBox *br_racuna;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;
    QToolButton *SpeedButton1;
    QToolButton *SpeedButton2;
    QToolButton *SpeedButton3;

    // The account list and its chosen position (-1 or a position outside it: none).
    void postaviRacune(const QStringList &racuni, int izabrani);
    // What the dialog holds: the three texts, the accounts and the chosen position.
    Komitent komitent() const;

    void SpeedButton1Click();  // add an account
    void SpeedButton2Click();  // correct the chosen account
    void SpeedButton3Click();  // delete the chosen account
    // The name check; closes with OK when it passes.
    void BitBtn1Click();

    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<Ui::AddFirme> ui;
};

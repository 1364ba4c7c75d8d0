// The payment-code dialog: a code and its description. OK checks them and hands them to
// the caller's save; a code that is taken is said in a message and the dialog stays open
// with what was typed.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class QLineEdit;
class QPushButton;

namespace Ui {
class AddSifPl;
}

class TAddSifPl : public QDialog
{
    Q_OBJECT
public:
    // The result of Close and Escape.
    static constexpr int kZatvoren = 11;

    explicit TAddSifPl(QWidget *parent = nullptr);
    ~TAddSifPl() override;

    // The form's controls.
    QLineEdit *sifra;
    QLineEdit *opis;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;

    // Stores the checked code and description; run by OK before the dialog closes. When it
    // throws SifraPostoji the dialog says so and stays open; other errors pass on.
    std::function<void(qint32 sifra, const QString &opis)> Sacuvaj;

    // The text of `sifra` as a number (0 when it is none).
    qint32 vrednostSifre() const;

    // The checks, then the save; closes with OK when both pass.
    void BitBtn1Click();

    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void upozorenje(const QString &tekst, QLineEdit *polje);

    std::unique_ptr<Ui::AddSifPl> ui;
};

// The order entry dialog: one payment order laid out like the paper form. The caller
// prepares it for the order kind, fills the fields, shows it and on OK stores them;
// the dialog itself only searches the client and payment-code registers and checks
// the fields on OK.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "data/Nalog.h"

class BazaRegistara;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TDateTimePicker;
class TJLabeledFloatEdit;
class TJLabeledIntegerEdit;
class LabeledEdit;
struct Opcije;
enum class PoljeNaloga;

namespace Ui {
class AddNalogPrenos;
}

// What the dialog takes from the main window: its shared query and transaction (for the
// searches), the two options of the options page and what OK stores.
struct NalogDialogContext
{
    BazaRegistara *Registri = nullptr;  // the client and payment-code searches
    bool BlankoNalog = true;  // payer and payee may stay empty
    bool AutoKorekcijaRN = false;  // accounts are brought to the 3-13-2 form
    // Stores the checked order; run by OK before the dialog closes. When it fails with a
    // database error the dialog says so and stays open with what was typed.
    std::function<void(const Nalog &)> Sacuvaj;

    // The context of these settings, searching `registri`.
    static NalogDialogContext izOpcija(const Opcije &opcije, BazaRegistara *registri);
};

class TAddNalogPrenos : public QDialog
{
    Q_OBJECT
public:
    explicit TAddNalogPrenos(const NalogDialogContext &context, QWidget *parent = nullptr);
    ~TAddNalogPrenos() override;

    // Caption, labels and the shown fields for the kind (nalozi_vrste.id).
    void PrepareNalogDialog(int idVrste);
    // A new order's currency and payment code as the settings give them for the kind's
    // position.
    void postaviPocetneVrednosti(const Opcije &opcije, int pozicijaVrste);

    // The order into the fields, and the order the fields hold (an emptied number field
    // gives none).
    void postaviNalog(const Nalog &nalog);
    Nalog nalog() const;
    // Whether the credit block (the payee's account, model and reference) is shown.
    bool odobrenjePrikazano() const;

    // The form's controls.
    QLabel *l1, *l2, *l3;
    QLineEdit *pl1, *pl2, *pl3;
    QLineEdit *sv1, *sv2, *sv3;
    QLineEdit *pr1, *pr2, *pr3;
    TJLabeledIntegerEdit *sifra;
    LabeledEdit *valuta;
    TJLabeledFloatEdit *iznos;
    LabeledEdit *rn_1;
    TJLabeledIntegerEdit *mod_1;
    LabeledEdit *poz_1;
    LabeledEdit *rn_2;
    TJLabeledIntegerEdit *mod_2;
    LabeledEdit *poz_2;
    QLineEdit *mesto;
    TDateTimePicker *datum;
    TDateTimePicker *d_valuta;
    QCheckBox *hitno;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;
    QToolButton *SpeedButton3;
    QToolButton *SpeedButton2;
    QToolButton *SpeedButton4;

    // Payer, payee and payment-code searches.
    void SpeedButton3Click();
    void SpeedButton2Click();
    void SpeedButton4Click();
    // The checks, then the save; closes with OK when both pass.
    void BitBtn1Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void bindControls();
    void pl1KeyDown(QWidget *control, int key);
    void pl1KeyPress();
    void pr1KeyPress(QWidget *control);
    void sifraEnter();
    void rnExit(LabeledEdit *racun);
    void clientSearch(bool platilac);
    QWidget *fieldOf(PoljeNaloga polje) const;

    std::unique_ptr<Ui::AddNalogPrenos> ui;
    NalogDialogContext m_context;
    // The input controls and the two buttons, in tab order.
    QList<QWidget *> m_tabOrder;
};

// The payment-codes page: its form, the code list ListaSifPl with its rows and events, and
// the commands that enter, correct and delete codes through the code dialog. The main
// window's handlers gather the search text and the row limit and call these.
#pragma once

#include "app/DogadjajiListe.h"

#include <memory>

class BazaRegistara;
class RegistarModel;
class Tucitavanje;
class QWidget;
namespace Ui {
class StranicaSifre;
}

class SifreStranica
{
public:
    SifreStranica();
    ~SifreStranica();

    // Lays the page out on `stranica`; its dialogs and please-wait window belong to
    // `prozor`, and the list's events go to `dogadjaji`.
    void postavi(QWidget *stranica, QWidget *prozor, BazaRegistara &baza, Tucitavanje &ucitavanje,
                 DogadjajiListe::Rukovaoci dogadjaji);

    Ui::StranicaSifre &ui() { return *m_ui; }
    // The list's rows: value the code; columns "ŠIFRA" (the code's text) and "OPIS".
    RegistarModel *model() const { return m_model; }

    // FillSifrePlacanja: the codes with `trazi` anywhere in their digits or their
    // description, at most `limit` of them (-1: all), under the please-wait window.
    void puni(const QString &trazi, int limit);
    void novi();
    // The selected code; nothing without a selection.
    void ispravi();
    void obrisi();

    // The selected row, -1 when none is.
    int selektovaniRed() const;

private:
    std::unique_ptr<Ui::StranicaSifre> m_ui;
    RegistarModel *m_model = nullptr;  // goes with the window, after the list
    BazaRegistara *m_baza = nullptr;
    QWidget *m_prozor = nullptr;
    Tucitavanje *m_ucitavanje = nullptr;
};

// The clients page: its form, the client list ListaPlatioca with its rows and events, and
// the commands that enter, correct and delete clients through the client dialog. The
// main window's handlers gather the search text and the row limit and call these.
#pragma once

#include "app/DogadjajiListe.h"

#include <QList>
#include <memory>

class BazaRegistara;
class RegistarModel;
class Tucitavanje;
class QWidget;
namespace Ui {
class StranicaKomitenti;
}

class KomitentiStranica
{
public:
    KomitentiStranica();
    ~KomitentiStranica();

    // Lays the page out on `stranica`; its dialogs and please-wait window belong to
    // `prozor`, and the list's events go to `dogadjaji`.
    void postavi(QWidget *stranica, QWidget *prozor, BazaRegistara &baza, Tucitavanje &ucitavanje,
                 DogadjajiListe::Rukovaoci dogadjaji);

    Ui::StranicaKomitenti &ui() { return *m_ui; }
    // The list's rows: value the client's id; columns "Br.", name, address, place, account.
    RegistarModel *model() const { return m_model; }

    // FillKomitenti: the clients with `trazi` anywhere in name, address, place or an
    // account, at most `limit` of them (-1: all), under the please-wait window.
    void puni(const QString &trazi, int limit);
    void novi();
    // The first selected client; nothing without a selection.
    void ispravi();
    // Every selected client, after a confirmation.
    void obrisi();
    // Alt+A: every row, under the please-wait window.
    void selektujSve();

    // Selected rows, first to last.
    QList<int> selektovaniRedovi() const;

private:
    std::unique_ptr<Ui::StranicaKomitenti> m_ui;
    RegistarModel *m_model = nullptr;  // goes with the window, after the list
    BazaRegistara *m_baza = nullptr;
    QWidget *m_prozor = nullptr;
    Tucitavanje *m_ucitavanje = nullptr;
};

// The clients page: the client list ListaPlatioca with its rows, and the commands that
// enter, correct and delete clients through the client dialog. The main window's
// handlers gather the search text and the row limit and call these.
#pragma once

#include <QList>
#include <QObject>

class BazaRegistara;
class RegistarModel;
class QWidget;
namespace Ui {
class StranicaKomitenti;
}

class KomitentiStranica : public QObject
{
public:
    KomitentiStranica(Ui::StranicaKomitenti &ui, BazaRegistara &baza, QWidget *prozor);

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
    Ui::StranicaKomitenti &m_ui;
    BazaRegistara &m_baza;
    QWidget *m_prozor;
    RegistarModel *m_model;
};

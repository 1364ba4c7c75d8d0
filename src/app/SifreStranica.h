// The payment-codes page: the code list ListaSifPl with its rows, and the commands that
// enter, correct and delete codes through the code dialog. The main window's handlers
// gather the search text and the row limit and call these.
#pragma once

#include <QObject>

class BazaRegistara;
class RegistarModel;
class QWidget;
namespace Ui {
class StranicaSifre;
}

class SifreStranica : public QObject
{
public:
    SifreStranica(Ui::StranicaSifre &ui, BazaRegistara &baza, QWidget *prozor);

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
    Ui::StranicaSifre &m_ui;
    BazaRegistara &m_baza;
    QWidget *m_prozor;
    RegistarModel *m_model;
};

// The orders page: its form, the order list's model, events, popup menus, status panel and
// sort state, and what the commands ask of the list (the filter's values, the selected
// rows and ids, the summary). The window's handlers call it; it calls no handler but
// those given it for the list's events.
#pragma once

#include "app/DogadjajiListe.h"
#include "app/MenijiNaloga.h"
#include "data/FilterNaloga.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <memory>

class NaloziModel;
class QLabel;
class QMenu;
class QWidget;
namespace Ui {
class StranicaNalozi;
}

class NaloziStranica
{
public:
    NaloziStranica();
    ~NaloziStranica();

    // Lays the page out on `stranica`: the list with its model (amounts in the locale's
    // separators), columns, status panel and popup menus, all owned by `vlasnik`; the
    // list's events go to `dogadjaji`, a right click opens the popup menu of the status.
    void postavi(QWidget *stranica, QWidget *vlasnik, const QLocale &lokal, DogadjajiListe::Rukovaoci dogadjaji);

    Ui::StranicaNalozi &ui() { return *m_ui; }
    const Ui::StranicaNalozi &ui() const { return *m_ui; }
    // The rows of the list: append / rewrite / remove them through the model; row i of
    // the model is row i of the list.
    NaloziModel *model() const { return m_model; }
    MenijiNaloga &meniji() { return m_meniji; }
    // The list's popup menu, chosen by the status shown (null before the first choice).
    QMenu *popup() const { return m_popup; }
    QLabel *statusPanel() const { return m_statusPanel; }

    // The filter controls' values, with the row limit of the options page.
    FilterNalogaVrednosti vrednostiFiltera(int limit) const;
    // Selected rows, first to last in the list's order, and their order ids.
    QList<int> selektovaniRedovi() const;
    QList<qint32> selektovaniIdovi() const;
    // Those ids as decimal text joined with "," (empty when nothing is selected).
    QString listaId() const;
    // The current row when it is selected, else the first selected row; -1 for none.
    int selektovaniRed() const;
    // Selects every row as one range.
    void selektujSve();

    // The summary of the status panel: counts and sums of the selected and all rows.
    void azurirajStatus(const QString &valuta, const QLocale &lokal);
    // A header click: the same column again turns the order round.
    void sortirajPoKoloni(int kolona);
    // Menus and buttons for the kind and status positions shown.
    void prilagodiVrstiIStatusu(int vrsta, int status);
    // The date pickers are enabled exactly while "Prikaz naloga bez datuma" is not ticked.
    void omoguciDatume();
    // Entries of the first popup menu that depend on the selection and the kind.
    void pripremiPopupMenu1();

private:
    std::unique_ptr<Ui::StranicaNalozi> m_ui;
    NaloziModel *m_model = nullptr;
    MenijiNaloga m_meniji;
    QMenu *m_popup = nullptr;
    QLabel *m_statusPanel = nullptr;
    int m_sortKolona = 0;
    bool m_sortOpadajuce = false;
};

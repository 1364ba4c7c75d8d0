// The three popup menus of the order list and their entries, under the entries' own
// names. NalogVrsteChange gives the list one of them by the status position:
// PopupMenu1 for orders in preparation, PopupMenu2 at the bank, PopupMenu3 realized.
//
// Entries whose commands live elsewhere are connected by those commands' own code
// (connect(meniji.MenuItem14, &QAction::triggered, ...)). A parent entry is the action
// of its submenu; disabling it disables the submenu. The ten e-banking entries
// MenuItem44..MenuItem53 carry their format number 0..9 as QAction::data().
#pragma once

class QAction;
class QMenu;
class QWidget;

struct MenijiNaloga
{
    // Builds the menus as children of `vlasnik`; the actions get their names as object names.
    void napravi(QWidget *vlasnik);

    QMenu *PopupMenu1 = nullptr;
    QMenu *PopupMenu2 = nullptr;
    QMenu *PopupMenu3 = nullptr;

    // PopupMenu1, in menu order.
    QAction *MenuItem9 = nullptr;  // "Selektuj sve", Alt+A
    QAction *MenuItem14 = nullptr;  // "Štampaj selektovane virmane"
    QAction *MenuItem32 = nullptr;  // "Priprema naloga za e-banking" (not visible)
    QAction *MenuItem33 = nullptr;  //   "Halkom"
    QAction *MenuItem29 = nullptr;  // "Promeni status naloga u"
    QAction *MenuItem30 = nullptr;  //   "U banci"
    QAction *MenuItem31 = nullptr;  //   "Realizovano"
    QAction *MenuItem34 = nullptr;  // "Snimi sel.naloge u šablon"
    QAction *MenuItem38 = nullptr;  //   "Novi šablon"
    QAction *MenuItem39 = nullptr;  //   "Dodaj u postojeći"
    QAction *MenuItem40 = nullptr;  // "Brisanje duplih naloga"
    QAction *MenuItem2 = nullptr;  // "Korekcija opisa plaćanja"
    QAction *MenuItem11 = nullptr;  // "Korekcija datuma"
    QAction *MenuItem12 = nullptr;  //   "Korekcija datuma izdavanja"
    QAction *MenuItem3 = nullptr;  //   "Korekcija datuma valute"
    QAction *MenuItem1 = nullptr;  //   "Korekcija datuma izdavanja i valute"
    QAction *MenuItem4 = nullptr;  //   "Obriši sve datume (nalozi bez datuma)"
    QAction *MenuItem5 = nullptr;  // "Korekcija šifre plaćanja"
    QAction *MenuItem20 = nullptr;  //   "Izbor šifre plaćnja"
    QAction *MenuItem21 = nullptr;  //   "Obriši šifre plaćanja"
    QAction *MenuItem17 = nullptr;  // "Korekcija valute"
    QAction *MenuItem18 = nullptr;  //   "Upis valute "
    QAction *MenuItem19 = nullptr;  //   "Obriši valute"
    QAction *MenuItem22 = nullptr;  // "Korekcija iznosa"
    QAction *MenuItem23 = nullptr;  // "Korekcija modela i poziva na broj"
    QAction *MenuItem24 = nullptr;  //   "Zaduženja"
    QAction *MenuItem25 = nullptr;  //   "Odobrenja"
    QAction *MenuItem7 = nullptr;  // "Uvoz podataka iz Excel-a (.xls, .xlsx)"
    QAction *MenuItem16 = nullptr;  // "Izvoz podataka u Excel (*.xls)"
    QAction *MenuItem35 = nullptr;  // "Izvoz u datoteku (*.dat) - (koverte)"
    QAction *MenuItem36 = nullptr;  //   "Samo selektovane stavke"
    QAction *MenuItem37 = nullptr;  //   "Celu listu"
    QAction *MenuItem43 = nullptr;  // "Izvoz u E-Nalog"
    QAction *MenuItem44 = nullptr;  //   "ERSTE" (0) ... MenuItem53 "SOCIETE GENERALE" (9)
    QAction *MenuItem45 = nullptr;
    QAction *MenuItem46 = nullptr;
    QAction *MenuItem47 = nullptr;
    QAction *MenuItem48 = nullptr;
    QAction *MenuItem49 = nullptr;
    QAction *MenuItem50 = nullptr;
    QAction *MenuItem51 = nullptr;
    QAction *MenuItem52 = nullptr;
    QAction *MenuItem53 = nullptr;
    QAction *MenuItem13 = nullptr;  // "Upis komintenata u bazu"

    // PopupMenu2.
    QAction *MenuItem26 = nullptr;  // "Realizuj naloge"
    QAction *MenuItem27 = nullptr;  // "Vrati u pripremu"
    QAction *MenuItem42 = nullptr;  // "Izvoz podataka u Excel (*.xls)"

    // PopupMenu3.
    QAction *MenuItem28 = nullptr;  // "Kopiraj sel. naloge u pripremu"
    QAction *MenuItem41 = nullptr;  // "Izvoz podataka u Excel (*.xls)"
};

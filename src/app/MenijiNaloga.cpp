/*
 * Builds the order list's three popup menus in one pass and stores each action in its MenijiNaloga
 * field as it is added, so the order of the calls here is the order the user sees. stavka names an
 * action after its field. podmeni adds a submenu whose QMenu is named with "Podmeni" appended,
 * while its menu action takes the entry's own name. opis puts one text into both the status tip
 * and the tool tip. The ten e-banking entries take their text and order from StavkeMenijaIzvoza
 * instead of fixed text.
 */
#include "app/MenijiNaloga.h"

#include "exchange/FormatIzvoza.h"

#include <QAction>
#include <QMenu>

namespace {

// The entry texts are UTF-8 literals with Serbian letters, which fromUtf8 keeps.
QString t(const char *tekst) { return QString::fromUtf8(tekst); }

QAction *stavka(QMenu *meni, const char *ime, const char *natpis)
{
    QAction *a = meni->addAction(t(natpis));
    // Object names are the plain ASCII field names, so Latin-1 is enough.
    a->setObjectName(QString::fromLatin1(ime));
    return a;
}

// A parent entry: its submenu's action, named as the entry.
QMenu *podmeni(QMenu *meni, const char *ime, const char *natpis, QAction *&akcija)
{
    QMenu *p = meni->addMenu(t(natpis));
    p->setObjectName(QString::fromLatin1(ime) + QStringLiteral("Podmeni"));
    // The caller's pointer receives the submenu's action, so enabling, hiding or describing it
    // acts on the whole submenu.
    akcija = p->menuAction();
    akcija->setObjectName(QString::fromLatin1(ime));
    return p;
}

void opis(QAction *a, const char *tekst)
{
    a->setStatusTip(t(tekst));
    a->setToolTip(t(tekst));
}

}  // namespace

void MenijiNaloga::napravi(QWidget *vlasnik)
{
    QMenu *m = PopupMenu1 = new QMenu(vlasnik);
    m->setObjectName(QStringLiteral("PopupMenu1"));
    // QMenu shows tool tips only when this is on, and opis relies on it; PopupMenu2 and PopupMenu3
    // leave it off, since none of their entries get a tip.
    m->setToolTipsVisible(true);

    MenuItem9 = stavka(m, "MenuItem9", "Selektuj sve");
    MenuItem9->setShortcut(QKeySequence(Qt::ALT | Qt::Key_A));
    // The list's key handler does Alt+A; the shortcut is shown here and works in the open menu.
    MenuItem9->setShortcutContext(Qt::WidgetShortcut);
    m->addSeparator();
    MenuItem14 = stavka(m, "MenuItem14", "Štampaj selektovane virmane");
    QMenu *p = podmeni(m, "MenuItem32", "Priprema naloga za e-banking", MenuItem32);
    // The entry is hidden, not removed: pripremiPopupMenu1 still sets whether it is enabled.
    MenuItem32->setVisible(false);
    MenuItem33 = stavka(p, "MenuItem33", "Halkom");
    p = podmeni(m, "MenuItem29", "Promeni status naloga u", MenuItem29);
    MenuItem30 = stavka(p, "MenuItem30", "U banci");
    MenuItem31 = stavka(p, "MenuItem31", "Realizovano");
    p = podmeni(m, "MenuItem34", "Snimi sel.naloge u šablon", MenuItem34);
    MenuItem38 = stavka(p, "MenuItem38", "Novi šablon");
    MenuItem39 = stavka(p, "MenuItem39", "Dodaj u postojeći");
    MenuItem40 = stavka(m, "MenuItem40", "Brisanje duplih naloga");
    m->addSeparator();
    MenuItem2 = stavka(m, "MenuItem2", "Korekcija opisa plaćanja");
    p = podmeni(m, "MenuItem11", "Korekcija datuma", MenuItem11);
    MenuItem12 = stavka(p, "MenuItem12", "Korekcija datuma izdavanja");
    MenuItem3 = stavka(p, "MenuItem3", "Korekcija datuma valute");
    MenuItem1 = stavka(p, "MenuItem1", "Korekcija datuma izdavanja i valute");
    MenuItem4 = stavka(p, "MenuItem4", "Obriši sve datume (nalozi bez datuma)");
    p = podmeni(m, "MenuItem5", "Korekcija šifre plaćanja", MenuItem5);
    MenuItem20 = stavka(p, "MenuItem20", "Izbor šifre plaćnja");
    MenuItem21 = stavka(p, "MenuItem21", "Obriši šifre plaćanja");
    p = podmeni(m, "MenuItem17", "Korekcija valute", MenuItem17);
    MenuItem18 = stavka(p, "MenuItem18", "Upis valute ");
    MenuItem19 = stavka(p, "MenuItem19", "Obriši valute");
    MenuItem22 = stavka(m, "MenuItem22", "Korekcija iznosa");
    p = podmeni(m, "MenuItem23", "Korekcija modela i poziva na broj", MenuItem23);
    MenuItem24 = stavka(p, "MenuItem24", "Zaduženja");
    MenuItem25 = stavka(p, "MenuItem25", "Odobrenja");
    m->addSeparator();
    MenuItem7 = stavka(m, "MenuItem7", "Uvoz podataka iz Excel-a (.xls, .xlsx)");
    MenuItem16 = stavka(m, "MenuItem16", "Izvoz podataka u Excel (*.xls)");
    p = podmeni(m, "MenuItem35", "Izvoz u datoteku (*.dat) - (koverte)", MenuItem35);
    opis(MenuItem35,
         "Ova opcija snima selektovane naloge u .dat fajl i mogu se učitati u programu Selvora app u listu");
    MenuItem36 = stavka(p, "MenuItem36", "Samo selektovane stavke");
    MenuItem37 = stavka(p, "MenuItem37", "Celu listu");
    p = podmeni(m, "MenuItem43", "Izvoz u E-Nalog", MenuItem43);
    // Indexed by format number: format 0 lands in MenuItem44 and format 9 in MenuItem53. The
    // entries appear in the order StavkeMenijaIzvoza lists them, while each field still matches
    // its format.
    QAction **formati[] = {&MenuItem44, &MenuItem45, &MenuItem46, &MenuItem47, &MenuItem48,
                           &MenuItem49, &MenuItem50, &MenuItem51, &MenuItem52, &MenuItem53};
    for (const auto &[natpis, format] : StavkeMenijaIzvoza()) {
        QAction *&a = *formati[format];
        a = p->addAction(natpis);
        // The name is rebuilt from the number: format 3 gives "MenuItem47", the name of the field
        // it went into.
        a->setObjectName(QStringLiteral("MenuItem") + QString::number(44 + format));
        // The format number is kept in data() so that a handler can read which format was chosen.
        a->setData(format);
    }
    m->addSeparator();
    MenuItem13 = stavka(m, "MenuItem13", "Upis komintenata u bazu");
    opis(MenuItem13, "Ova opcija upisuje komitente sa liste u bazu iz selektovanih naloga, u koliko već ne postoje");

    // The second and third menus have no submenus; their Excel entries are separate actions from
    // MenuItem16, though they have the same text.
    m = PopupMenu2 = new QMenu(vlasnik);
    m->setObjectName(QStringLiteral("PopupMenu2"));
    MenuItem26 = stavka(m, "MenuItem26", "Realizuj naloge");
    MenuItem27 = stavka(m, "MenuItem27", "Vrati u pripremu");
    MenuItem42 = stavka(m, "MenuItem42", "Izvoz podataka u Excel (*.xls)");

    m = PopupMenu3 = new QMenu(vlasnik);
    m->setObjectName(QStringLiteral("PopupMenu3"));
    MenuItem28 = stavka(m, "MenuItem28", "Kopiraj sel. naloge u pripremu");
    MenuItem41 = stavka(m, "MenuItem41", "Izvoz podataka u Excel (*.xls)");
}

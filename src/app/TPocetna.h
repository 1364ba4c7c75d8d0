// The main window: banner, the five pages (clients, payment codes, orders, options,
// information) and the status bar. It holds the database session for the whole run and
// hands each page and dialog only the operations it uses.
#pragma once

#include "data/SesijaBaze.h"
#include "platform/WindowsVersion.h"

#include <QDateTime>
#include <QLocale>
#include <QMainWindow>
#include <QSet>
#include <functional>
#include <memory>
#include <optional>

#include "app/MenijiNaloga.h"
#include "data/FilterNaloga.h"
#include "data/Opcije.h"

#include "platform/CalendarDialog.h"

class KomitentiStranica;
class NaloziStranica;
class OpcijeStranica;
struct SnimakOpcija;
class Tucitavanje;
namespace Ui {
class Pocetna;
class StranicaKomitenti;
class StranicaNalozi;
class StranicaSifre;
}  // namespace Ui
class NaloziModel;
class SifreStranica;

// What the main window takes from its surroundings; tests replace any of it.
struct ProgramEnv
{
    QString programDir;  // where baza.db, Opcije.ini, help.pdf live
    std::function<QStringList()> printerNames;  // installed printers, in the system's order
    VersionQuery versionQuery = queryOsVersion;
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    std::function<bool(const QUrl &)> openUrl;  // the desktop's viewer / browser; false when none opened it
    QLocale locale = QLocale::system();  // regional separators of amounts

    static ProgramEnv system(const QString &programDir);
};

// Page positions of Stranice.
enum StranicaPozicija { StrKomitenti = 0, StrSifre = 1, StrNalozi = 2, StrOpcije = 3, StrInfo = 4 };

class TPocetna : public QMainWindow
{
    Q_OBJECT
    friend struct PocetnaProbe;  // the tests' one way to the controls

    // The window's form and the page objects, each owning its page's form, made before
    // the references to their controls below.
    std::unique_ptr<Ui::Pocetna> m_uiPocetna;
    std::unique_ptr<KomitentiStranica> m_stranicaKomitenata;
    std::unique_ptr<SifreStranica> m_stranicaSifara;
    std::unique_ptr<NaloziStranica> m_stranicaNaloga;
    std::unique_ptr<OpcijeStranica> m_stranicaOpcija;

    // The pages' controls, under their own names. The options page's controls are its
    // own: commands read the options through OpcijeStranica::uzmi().
    Ui::Pocetna &main;
    Ui::StranicaKomitenti &komitenti;
    Ui::StranicaSifre &sifre;
    Ui::StranicaNalozi &nalozi;
    MenijiNaloga &meniji;  // the order list's popup menus PopupMenu1..3 with their entries MenuItemN
    // The please-wait window, made at start and shown around long work.
    Tucitavanje *ucitavanje;

    // The database session for the whole run, and the operations the handlers call.
    SesijaBaze m_sesija;
    BazaNaloga &bazaNaloga = m_sesija.bazaNaloga;
    BazaRegistara &bazaRegistara = m_sesija.bazaRegistara;
    BazaSablona &bazaSablona = m_sesija.bazaSablona;
    KorekcijeNaloga &korekcijeNaloga = m_sesija.korekcijeNaloga;
    BazaExcel &bazaExcel = m_sesija.bazaExcel;
    // The date commands' calendar: kept for the whole run, it opens on the day chosen last.
    CalendarDialog Kalendar{QStringLiteral("Izbor datuma"), QDate(2019, 1, 1)};

public:
    explicit TPocetna(ProgramEnv env, QWidget *parent = nullptr);
    ~TPocetna() override;

    // False when start-up ended the program (no database): the window must not be shown.
    bool started() const { return m_started; }
    const ProgramEnv &env() const { return m_env; }
    QString programFile(const QString &name) const;

    // Start-up and shutdown.
    void FormCreate();
    void FormShow();
    void FormDestroy();
    void StraniceChange();
    void ShowVersionInfo();
    void SpeedButton5Click();
    void Label2Click();

    // Kinds and statuses.
    void FillVrsteNaloga();
    void FillStatusi();

    // Settings and the options page.
    void citajOpcije();
    void pisiOpcije();
    void StampacChange();
    void PapirTipChange();
    void SpeedButton1Click();

    // List fills of the pages.
    void FillKomitenti();
    void FillSifrePlacanja();
    void FillNalozi();
    void NalogVrsteChange();
    // The same with the refill and its summary only when `puni` is true.
    void NalogVrsteChange(bool puni);
    void BezDatumaChange();

    // ==== Order list of the orders page (PocetnaNalozi.cpp, PocetnaBrisanje.cpp) ====
    void UpdateStatusNalozi();
    void SpeedButton4Click();
    void ListaNalogPrenosColumnClick(int kolona);
    // Enter, Insert, Delete, Alt+A; true when the key was one of them.
    bool ListaNalogPrenosKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void PopupMenu1Popup();
    void MenuItem9Click();  // "Selektuj sve"
    void BitBtn11Click();  // deletion of the selected orders
    void MenuItem40Click();  // removal of duplicate orders

    // The filter controls' values, for the list's statement.
    FilterNalogaVrednosti VrednostiFilteraNaloga() const;
    // Selected rows of the list, first to last in the list's order.
    QList<int> SelektovaniRedoviNaloga() const;
    // Ids (TNalozi::Id) of the selected rows, in the list's order.
    QList<qint32> SelektovaniIdNaloga() const;
    // Those ids as decimal text joined with "," (empty when nothing is selected).
    QString ListaIdNaloga() const;
    // The list's selected item: the current row when it is selected, else the first
    // selected row; -1 when no row is selected.
    int SelektovaniRedNaloga() const;
    // ==== end of the order list ====

    // ==== Clients and payment codes (PocetnaKomitenti.cpp, PocetnaSifre.cpp) ====
    void SpeedButton2Click();  // refresh of the client list
    void FindPlatiocaChange();  // the client search text changed
    void BitBtn1Click();  // new client (also Insert in the list)
    void BitBtn3Click();  // correction of the selected client (Enter, double click)
    void BitBtn2Click();  // deletion of the selected clients (Delete)
    void ListaPlatiocaDblClick();
    // Enter, Insert, Delete, Alt+A; true when the key was one of them.
    bool ListaPlatiocaKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void MenuItem13Click();  // "Upis komintenata u bazu"
    void SpeedButton3Click();  // refresh of the code list, every change of its search text
    void BitBtn7Click();  // new payment code (Insert)
    void BitBtn9Click();  // correction of the selected code (Enter, double click)
    void BitBtn8Click();  // deletion of the selected code (Delete)
    void ListaSifPlDblClick();
    // Enter, Insert, Delete; true when the key was one of them.
    bool ListaSifPlKeyDown(int key, Qt::KeyboardModifiers modifiers);
    // ==== end of clients and payment codes ====

    // ==== Entering and correcting orders, statuses (PocetnaUnos.cpp, PocetnaStatusi.cpp) ====
    void BitBtn10Click();  // new order (also Insert in the list)
    void BitBtn12Click();  // correction of the list's selected item (Enter, double click)
    // Writes status id position + 1 into the orders of `ids` (the selected ones, may be
    // empty) and commits; the list is left to the caller.
    void SetStatusNaloga(qint32 pozicija, const QList<qint32> &ids);
    void MenuItem30Click();  // "U banci"
    void MenuItem31Click();  // "Realizovano"
    void MenuItem26Click();  // "Realizuj naloge"
    void MenuItem27Click();  // "Vrati u pripremu"
    void MenuItem28Click();  // "Kopiraj sel. naloge u pripremu"
    // ==== end of entering, correcting and statuses ====

    // ==== Printing and the e-banking export (PocetnaStampa.cpp, PocetnaIzvoz.cpp) ====
    void BitBtn13Click();  // print the selected orders
    void MenuItem14Click();  // "Štampaj selektovane virmane": the same
    void PrintNalozi(qint32 kopije);
    // Draws the third kind's text lines on the chosen printer (one document).
    void PrintTextLines(const QList<QByteArray> &linije);
    // "Izvoz u E-Nalog": the entry's Tag is the file format.
    void MenuItem44Click(int tag);
    // ==== end of printing and export ====

    // ==== Workbook export of the order list, spreadsheet imports (PocetnaExcel.cpp) ====
    void MenuItem16Click();  // "Izvoz podataka u Excel (*.xls)"
    void MenuItem41Click();  // the same entry of PopupMenu3
    void MenuItem42Click();  // the same entry of PopupMenu2
    void MenuItem7Click();  // "Uvoz podataka iz Excel-a (.xls, .xlsx)"
    void BitBtn4Click();  // client import
    void ListaPrimaocaKeyDown(int key);  // Insert: the client import (wired to no control)
    void ListaPrimaocaDblClick() {}
    // ==== end of the workbook export and imports ====

    // ==== Address files of the selected orders (PocetnaAdrese.cpp) ====
    void MenuItem36Click();  // "Samo selektovane stavke"
    void MenuItem37Click();  // "Celu listu": selects all rows first
    // The envelope address file of the selected rows, after the save dialog.
    void ExportDatFile();
    void MenuItem33Click();  // "Halkom": the payee text file
    // ==== end of address files ====

    // ==== Order templates (PocetnaSabloni.cpp) ====
    void MenuItem34Click();  // "Snimi sel.naloge u šablon": only opens its submenu
    void MenuItem38Click();  // "Novi šablon": the selected orders as a new template
    void MenuItem39Click();  // "Dodaj u postojeći": the selected orders into a chosen template
    void BitBtn14Click();  // "Učitaj šablon": a chosen template's orders into preparation
    // ==== end of order templates ====
    // ==== Bulk corrections of the selected orders (PocetnaKorekcije.cpp) ====
    void MenuItem2Click();  // "Korekcija opisa plaćanja"
    void MenuItem12Click();  // "Korekcija datuma izdavanja"
    void MenuItem3Click();  // "Korekcija datuma valute"
    void MenuItem1Click();  // "Korekcija datuma izdavanja i valute"
    void MenuItem4Click();  // "Obriši sve datume (nalozi bez datuma)"
    void MenuItem5Click() {}  // "Korekcija šifre plaćanja" (opens its submenu)
    void MenuItem20Click();  // "Izbor šifre plaćnja"
    void MenuItem21Click();  // "Obriši šifre plaćanja"
    void MenuItem17Click() {}  // "Korekcija valute" (opens its submenu)
    void MenuItem18Click();  // "Upis valute "
    void MenuItem19Click();  // "Obriši valute"
    void MenuItem22Click();  // "Korekcija iznosa"
    void MenuItem24Click();  // "Zaduženja"
    void MenuItem25Click();  // "Odobrenja"
    // ==== end of bulk corrections ====

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The rows of the order list (the orders page's model).
    NaloziModel *modelNaloga() const;

    // The settings as the controls hold them now (kept values as read).
    Opcije trenutneOpcije() const;
    // The key's control (or kept value) has been set up from the file.
    void opcijaPrimenjena(const QString &key);
    // The start has ended: the settings' values as it left them.
    void zapamtiOpcijePosleStarta();
    // Enables the date pickers exactly while BezDatuma is not ticked.
    void OmoguciDatume();
    // After a command failed past its commit: the list of the page in view filled again
    // (false when the page has none).
    bool PonovoUcitajListu();

    // Each feature's file lays out its page or wires the handlers it defines.
    void setupPages();
    void setupKomitenti();  // the clients page: list, keys, buttons
    void setupKomitentiIzNaloga();  // wiring of "Upis komintenata u bazu"
    void setupSifre();  // the payment-codes page: list, keys, buttons
    void setupNalozi();  // the orders page: list, filter, menus, handlers
    void setupOpcije();  // the options page and its handlers
    void setupBrisanje();  // wiring of the deletions
    void setupUnos();  // wiring of the entry and correction commands
    void setupStatusi();  // wiring of the status commands
    void setupStampa();  // wiring of the print commands
    void setupIzvoz();  // wiring of the e-banking export
    void setupExcel();  // wiring of the workbook export and the imports
    void setupAdrese();  // wiring of the address files' entries
    void setupSabloni();  // wiring of the template commands
    // The template chosen in the pick-from-list dialog under `naslov` (which can also
    // delete templates); nothing when the dialog is cancelled.
    std::optional<StavkaSifarnika> IzborSablona(const QString &naslov);
    void setupKorekcije();  // wiring of the bulk corrections' entries
    // The shared steps of the date and the model-and-reference corrections.
    void KorekcijaDatuma(void (KorekcijeNaloga::*postavi)(const QList<qint32> &, const QDate &), bool datumIzdavanja);
    void KorekcijaPozivaNaBroj(bool zaduzenje);
    void PrintNalozi(qint32 kopije, const SnimakOpcija &o);
    void StatusNakonStampe(const QList<qint32> &ids, bool poruka, const SnimakOpcija &o);
    void PromeniStatusSelektovanih(qint32 pozicija);

    // At exit a key is written only when its control was set up from the file, or when
    // its value changed after the start ended; every other key keeps what the file holds
    // (a start that stopped part-way, a list position its list could not take).
    Opcije m_procitaneOpcije;
    bool m_opcijeProcitane = false;
    QSet<QString> m_opcijePrimenjene;
    std::optional<Opcije> m_opcijePosleStarta;

    ProgramEnv m_env;
    bool m_started = false;
    bool m_shown = false;
};

// The program's main window (null before it is created).
extern TPocetna *Pocetna;

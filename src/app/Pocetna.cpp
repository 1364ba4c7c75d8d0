// The main window's start-up, showing, page changes and shutdown.
#include "app/PocetnaKontrole.h"
#include "app/TPocetna.h"

#include "app/KomitentiStranica.h"
#include "app/NaloziStranica.h"
#include "app/OpcijeStranica.h"
#include "app/SifreStranica.h"
#include "dialogs/Tucitavanje.h"

#include "VersionBlock.h"
#include "platform/ErrorDispatch.h"
#include "platform/Prompts.h"
#include "platform/WholeFile.h"
#include "printing/IzvestajNaloga.h"

#include "platform/Printers.h"
#include <QDesktopServices>
#include <QFile>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QUrl>

// The single main window, set at the start of the constructor and cleared in the destructor only
// while it still points to that window, so it is nullptr before construction and after
// destruction.
TPocetna *Pocetna = nullptr;

namespace {
// The page Label2Click opens when the label is released under the left mouse button.
const char *const kMakerPage = "https://www.dravik.rs";
}

// The environment of the running program: the directory as given, the printer names asked of the
// system each time the function is called, and URLs handed to the desktop services; now, locale
// and versionQuery are not set here.
ProgramEnv ProgramEnv::system(const QString &programDir)
{
    ProgramEnv env;
    env.programDir = programDir;
    env.printerNames = [] { return printers::installedPrinters(); };
    env.openUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    return env;
}

// The references main, komitenti, sifre, nalozi and meniji point into the page objects created
// just before them; members are initialized in declaration order, so those objects must be
// declared ahead of the references.
TPocetna::TPocetna(ProgramEnv env, QWidget *parent)
    : QMainWindow(parent), m_uiPocetna(std::make_unique<Ui::Pocetna>()),
      m_stranicaKomitenata(std::make_unique<KomitentiStranica>()), m_stranicaSifara(std::make_unique<SifreStranica>()),
      m_stranicaNaloga(std::make_unique<NaloziStranica>()), m_stranicaOpcija(std::make_unique<OpcijeStranica>()),
      main(*m_uiPocetna), komitenti(m_stranicaKomitenata->ui()), sifre(m_stranicaSifara->ui()),
      nalozi(m_stranicaNaloga->ui()), meniji(m_stranicaNaloga->meniji()), ucitavanje(new Tucitavanje(this)),
      m_env(std::move(env))
{
    // Set before any setup runs, so code reached from the setup steps and from FormCreate can
    // already find the window through it.
    Pocetna = this;
    // The main form's widgets, including the tab pages, must exist before setupPages lays the page
    // forms onto them.
    main.setupUi(this);
    // The pages are laid out first: every later setup step connects to their buttons and menus.
    setupPages();
    setupKomitentiIzNaloga();
    setupBrisanje();
    setupUnos();
    setupStatusi();
    setupStampa();
    setupIzvoz();
    setupExcel();
    setupAdrese();
    setupSabloni();
    setupKorekcije();
    // Gives the error dispatch the session's transactions, a way to reload the shown list and a
    // step that closes the database before an abort; the destructor sets all three back to null.
    errors::setTransaction(&m_sesija.Transakcije);
    errors::setResync([this] { return PonovoUcitajListu(); });
    errors::setBeforeAbort([this] { m_sesija.Konekcija.close(); });
    // No file the user names may take the place of one of the program's own.
    QStringList svoji{QCoreApplication::applicationFilePath()};
    // The executable, the database with its WAL and shared-memory companions, the options file,
    // both templates and the help file, each under the program directory.
    for (const QString &ime :
         {QStringLiteral("baza.db"), QStringLiteral("baza.db-wal"), QStringLiteral("baza.db-shm"),
          QStringLiteral("Opcije.ini"), SablonVrste(0), SablonVrste(1), QStringLiteral("help.pdf")})
        svoji.append(programFile(ime));
    setProgramFiles(svoji);
    // FormCreate runs guarded, so an error in it is dispatched instead of leaving the constructor;
    // m_started then records whether the database was opened.
    errors::guarded([this] { FormCreate(); });
}

TPocetna::~TPocetna()
{
    // Settings are written back only when the start got as far as opening the database; otherwise
    // nothing was read that could be saved.
    if (m_started)
        errors::guarded([this] { FormDestroy(); });
    errors::setTransaction(nullptr);
    errors::setResync(nullptr);
    errors::setBeforeAbort(nullptr);
    setProgramFiles({});
    // Checked so that destroying another window cannot clear the pointer to the one still alive.
    if (Pocetna == this)
        Pocetna = nullptr;
}

NaloziModel *TPocetna::modelNaloga() const { return m_stranicaNaloga->model(); }

// Joins with a forward slash: programDir "C:/P" and "baza.db" give "C:/P/baza.db".
QString TPocetna::programFile(const QString &name) const { return m_env.programDir + QLatin1Char('/') + name; }

void TPocetna::setupPages()
{
    setupKomitenti();
    setupSifre();
    setupNalozi();
    setupOpcije();
    // Each tab change fills the list of the page that became current.
    connect(main.Stranice, &QTabWidget::currentChanged, this, [this] { StraniceChange(); });
    connect(main.SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });

    QStyle *s = style();
    main.SpeedButton5->setIcon(s->standardIcon(QStyle::SP_DialogHelpButton));
    for (QToolButton *b : {komitenti.SpeedButton2, sifre.SpeedButton3, nalozi.SpeedButton4})
        b->setIcon(s->standardIcon(QStyle::SP_BrowserReload));
    for (QPushButton *b : {komitenti.BitBtn1, sifre.BitBtn7, nalozi.BitBtn10})
        b->setIcon(s->standardIcon(QStyle::SP_FileIcon));
    for (QPushButton *b : {komitenti.BitBtn3, sifre.BitBtn9, nalozi.BitBtn12})
        b->setIcon(s->standardIcon(QStyle::SP_FileDialogDetailedView));
    for (QPushButton *b : {komitenti.BitBtn2, sifre.BitBtn8, nalozi.BitBtn11})
        b->setIcon(s->standardIcon(QStyle::SP_TrashIcon));
    komitenti.BitBtn4->setIcon(s->standardIcon(QStyle::SP_DialogOpenButton));
    nalozi.BitBtn14->setIcon(s->standardIcon(QStyle::SP_FileDialogContentsView));
    nalozi.BitBtn13->setIcon(s->standardIcon(QStyle::SP_DialogApplyButton));

    // Label2 has no click signal of its own; the event filter turns a left-button release on it
    // into Label2Click.
    main.Label2->installEventFilter(this);
}

bool TPocetna::eventFilter(QObject *watched, QEvent *event)
{
    // Returns true to consume the release; any other event or object goes to the base filter.
    if (watched == main.Label2 && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        Label2Click();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TPocetna::FormCreate()
{
    const errors::Command komanda(QStringLiteral("Pokretanje programa nije završeno"));
    ShowVersionInfo();

    const QString baza = programFile(QStringLiteral("baza.db"));
    // Without the database the command ends after the message: m_started stays false, so showEvent
    // does nothing and the destructor saves no settings.
    if (!QFile::exists(baza)) {
        dlg::showMessage(QStringLiteral("Dogodila se greška prilikom otvaranja baze, program će biti ugašen!"));
        return;  // m_started stays false: the program ends without a window
    }
    m_sesija.Otvori(baza);
    m_started = true;

    FillStatusi();

    const QDateTime now = m_env.now();
    // The order filter runs from midnight on the first of January of the current year up to the
    // present moment.
    nalozi.DatumOd->setDateTime(QDateTime(QDate(now.date().year(), 1, 1), QTime(0, 0)));
    nalozi.DatumDo->setDateTime(now);

    // With no printer function set, the page gets an empty printer list.
    m_stranicaOpcija->postaviStampace(m_env.printerNames ? m_env.printerNames() : QStringList());

    citajOpcije();
    // Runs after the options are read, so it sees the printer they chose.
    StampacChange();
    // applyPosition ignores a position beyond the list, so FillStatusi must have run first; the
    // key is marked applied only when the list took the position.
    if (applyPosition(nalozi.NalogStatus, m_procitaneOpcije.id_statusa))
        opcijaPrimenjena(QStringLiteral("id_statusa"));
}

void TPocetna::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Only the first showing of a window whose start succeeded runs FormShow.
    if (m_shown || !m_started)
        return;
    m_shown = true;
    errors::guarded([this] { FormShow(); });
    zapamtiOpcijePosleStarta();  // also when the start stopped part-way
}

void TPocetna::FormShow()
{
    const errors::Command komanda(QStringLiteral("Pokretanje programa nije završeno"));
    // The window is maximized only when the saved WS is set, yet the key counts as applied either
    // way.
    if (m_procitaneOpcije.WS)
        setWindowState(windowState() | Qt::WindowMaximized);
    opcijaPrimenjena(QStringLiteral("WS"));
    repaint();
    FillVrsteNaloga();
    // The box takes its saved state before any fill, so the order list is filled once
    // and agrees with it.
    {
        const QSignalBlocker block(nalozi.BezDatuma);
        nalozi.BezDatuma->setChecked(m_procitaneOpcije.BezDatuma);
    }
    OmoguciDatume();
    opcijaPrimenjena(QStringLiteral("BezDatuma"));
    // Taken before StraniceChange, which fills the list of whichever page is current.
    const bool naloziPrikazani = main.Stranice->currentIndex() == StrNalozi;
    StraniceChange();
    if (applyPosition(nalozi.NalogVrste, m_procitaneOpcije.id_vrste))
        opcijaPrimenjena(QStringLiteral("id_vrste"));
    if (naloziPrikazani) {
        // The page change has just filled the order list: menus and buttons only.
        NalogVrsteChange(false);
        if (m_stranicaOpcija->uzmi().AutoFil)
            UpdateStatusNalozi();
    } else {
        NalogVrsteChange();
    }
    // Runs last, after the order kind and its menus are set.
    PapirTipChange();
}

void TPocetna::FormDestroy()
{
    const errors::Command komanda(QStringLiteral("Podešavanja nisu sačuvana"));
    // The settings are saved by pisiOpcije under this command, so a failure reports them as
    // unsaved.
    pisiOpcije();
}

void TPocetna::StraniceChange()
{
    const errors::Command komanda(QStringLiteral("Lista nije učitana"));
    // The options page and any other index fill nothing.
    switch (main.Stranice->currentIndex()) {
    case StrKomitenti: FillKomitenti(); break;
    case StrSifre: FillSifrePlacanja(); break;
    case StrNalozi: FillNalozi(); break;
    default: break;
    }
}

// The reload used by the error dispatch: false before the start or on a page without a list, true
// after its list is refilled; the order page also gets its status updated.
bool TPocetna::PonovoUcitajListu()
{
    if (!m_started)
        return false;
    switch (main.Stranice->currentIndex()) {
    case StrKomitenti: FillKomitenti(); return true;
    case StrSifre: FillSifrePlacanja(); return true;
    case StrNalozi:
        FillNalozi();
        UpdateStatusNalozi();
        return true;
    default: return false;
    }
}

void TPocetna::ShowVersionInfo()
{
    main.Company->setText(QString::fromUtf8(versionblock::CompanyName));
    main.LegalCopyright->setText(QString::fromUtf8(versionblock::LegalCopyright));
    main.ProductName->setText(QString::fromUtf8(versionblock::ProductName));
    main.ProductVersion->setText(QString::fromUtf8(versionblock::FileVersion));
    // The title reads "ProductName - v.Version  [system text]"; with no versionQuery,
    // WindowsVersionText receives std::nullopt.
    setWindowTitle(QString::fromUtf8(versionblock::ProductName) + QStringLiteral(" - v.")
                   + QString::fromUtf8(versionblock::FileVersion) + QStringLiteral("  [")
                   + WindowsVersionText(m_env.versionQuery ? m_env.versionQuery() : std::nullopt)
                   + QStringLiteral("]"));
}

void TPocetna::SpeedButton5Click()
{
    const QString uputstvo = programFile(QStringLiteral("help.pdf"));
    // The checks short-circuit in order: a missing file, no opener and a failed open each lead to
    // the same error.
    if (!QFile::exists(uputstvo) || !m_env.openUrl || !m_env.openUrl(QUrl::fromLocalFile(uputstvo)))
        dlg::error(QStringLiteral("Uputstvo help.pdf nije moguće otvoriti."));
}

void TPocetna::Label2Click()
{
    // With no opener set, the click does nothing and shows no message.
    if (m_env.openUrl)
        m_env.openUrl(QUrl(QString::fromLatin1(kMakerPage)));
}

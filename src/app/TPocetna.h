// The main window: banner, the five pages (clients, payment codes, orders, options,
// information) and the status bar. It owns the database connection, its transaction
// and the two query objects for the whole run.
#pragma once

#include "app/WindowsVersion.h"
#include "platform/Database.h"

#include <QDateTime>
#include <QMainWindow>
#include <functional>
#include <memory>

#include "ui_Pocetna.h"
#include "ui_StranicaKomitenti.h"
#include "ui_StranicaNalozi.h"
#include "ui_StranicaOpcije.h"
#include "ui_StranicaSifre.h"

class IniFile;

// What the main window takes from its surroundings; tests replace any of it.
struct ProgramEnv
{
    QString programDir;                          // where baza.db, Opcije.ini, help.pdf live
    std::function<QStringList()> printerNames;   // installed printers, in the system's order
    VersionQuery versionQuery = queryOsVersion;
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    std::function<void(const QUrl &)> openUrl;   // the desktop's viewer / browser

    static ProgramEnv system(const QString &programDir);
};

// Page positions of Stranice.
enum StranicaPozicija { StrKomitenti = 0, StrSifre = 1, StrNalozi = 2, StrOpcije = 3, StrInfo = 4 };

class TPocetna : public QMainWindow
{
    Q_OBJECT
public:
    explicit TPocetna(ProgramEnv env, QWidget *parent = nullptr);
    ~TPocetna() override;

    // False when start-up ended the program (no database): the window must not be shown.
    bool started() const { return m_started; }
    const ProgramEnv &env() const { return m_env; }
    QString programFile(const QString &name) const;

    // The pages' controls, under their own names.
    Ui::Pocetna main;
    Ui::StranicaKomitenti komitenti;
    Ui::StranicaSifre sifre;
    Ui::StranicaNalozi nalozi;
    Ui::StranicaOpcije opcije;

    // Database components.
    DbConnection Konekcija;
    DbTransaction Transakcije{Konekcija};
    DbQuery Upit{Konekcija, Transakcije};
    DbQuery Upit1{Konekcija, Transakcije};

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
    void BezDatumaChange();

    // Values kept between reading the settings and using them.
    int savedVrstaPoz = 0;
    int savedStatusPoz = 0;
    bool savedBezDatuma = true;
    bool savedMaksimizovan = false;
    int IdFirmeDef = 1;
    int IdJediniceDef = 1;
    int idBankaPMDef = 0;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupPages();
    void connectHandlers();
    void fillPaperSizes();

    ProgramEnv m_env;
    bool m_started = false;
    bool m_shown = false;
};

// The program's main window (null before it is created).
extern TPocetna *Pocetna;

// Sets a list position the way the settings are applied: a position beyond the list
// (or below -1) is ignored and the list keeps its selection; -1 clears it.
void applyPosition(class QComboBox *list, int position);

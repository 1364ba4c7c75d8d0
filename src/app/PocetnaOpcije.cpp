// "Opcije.ini" and the options page: the settings are read into a plain Opcije at start,
// put into the controls, and written back at exit from the controls.
#include "app/OpcijeStranica.h"
#include "app/PocetnaKontrole.h"
#include "app/TPocetna.h"

#include <QScreen>
#include <QSignalBlocker>
#include <algorithm>

namespace {
const QString kIni = QStringLiteral("Opcije.ini");

// The largest restored size: the screen's free area, never below the window's minimum.
QSize dozvoljenaVelicina(const QScreen *screen, QSize minimum)
{
    if (!screen)
        return minimum;
    return screen->availableGeometry().size().expandedTo(minimum);
}
}  // namespace

void TPocetna::setupOpcije()
{
    m_stranicaOpcija->postavi(main.TabOpcije);
    // What the user picks takes effect at once.
    const Ui::StranicaOpcije &opcije = m_stranicaOpcija->ui();
    for (QComboBox *c : {opcije.StampacVirTip, opcije.StampacVir, opcije.PapirVel, opcije.PapirOrent,
                         opcije.OpcijePlatilacPrimalac, opcije.OpcijeOnPrintStatus, opcije.OpcijeOnExportStatus})
        connect(c, &QComboBox::activated, this, [this] { StampacChange(); });
    connect(opcije.PapirTip, &QComboBox::activated, this, [this] { PapirTipChange(); });
    connect(opcije.SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
}

void TPocetna::opcijaPrimenjena(const QString &key)
{
    if (m_opcijeProcitane)
        m_opcijePrimenjene.insert(key);
}

void TPocetna::citajOpcije()
{
    const Opcije o = ProcitajOpcije(programFile(kIni));
    m_procitaneOpcije = o;
    m_opcijeProcitane = true;

    if (o.ActivePage >= -1 && o.ActivePage < main.Stranice->count()) {
        const QSignalBlocker block(main.Stranice);
        main.Stranice->setCurrentIndex(o.ActivePage);
        opcijaPrimenjena(QStringLiteral("ActivePage"));
    }
    // Stored and restored, used by nothing.
    for (const char *kljuc : {"IdFirmeDef", "IdJediniceDef", "idBankaPMDef"})
        opcijaPrimenjena(QString::fromLatin1(kljuc));

    // The restored size stays on the screen: a huge saved size would make a window
    // (and its paint buffer) of that size.
    const QSize najvise = dozvoljenaVelicina(screen(), minimumSize());
    resize(width(), std::clamp(o.Height, minimumHeight(), najvise.height()));
    opcijaPrimenjena(QStringLiteral("Height"));
    resize(std::clamp(o.Width, minimumWidth(), najvise.width()), height());
    opcijaPrimenjena(QStringLiteral("Width"));
    if (QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));

    m_stranicaOpcija->primeni(o, m_opcijePrimenjene);
    // Kind, status, the box and the maximized state wait for the window to be shown.
}

Opcije TPocetna::trenutneOpcije() const
{
    Opcije o = m_procitaneOpcije;
    o.ActivePage = main.Stranice->currentIndex();
    o.BezDatuma = nalozi.BezDatuma->isChecked();
    o.id_vrste = nalozi.NalogVrste->currentIndex();
    o.id_statusa = nalozi.NalogStatus->currentIndex();
    if (isMaximized()) {
        o.WS = true;
    } else {
        o.Width = width();
        o.Height = height();
        o.WS = false;
    }
    m_stranicaOpcija->uzmi(o);
    return o;
}

void TPocetna::zapamtiOpcijePosleStarta() { m_opcijePosleStarta = trenutneOpcije(); }

void TPocetna::pisiOpcije()
{
    // A key is written when its control was set up from the file or its value changed
    // after the start ended; every other key keeps what the file holds (a start that
    // stopped part-way, a list position its list could not take).
    const Opcije sada = trenutneOpcije();
    QSet<QString> zaUpis = m_opcijePrimenjene;
    if (m_opcijePosleStarta)
        for (const QString &kljuc : KljuceviOpcija())
            if (TekstOpcije(sada, kljuc) != TekstOpcije(*m_opcijePosleStarta, kljuc))
                zaUpis.insert(kljuc);
    // A maximized window has no size of its own to store: the restored size stays as the
    // file holds it.
    if (isMaximized()) {
        zaUpis.remove(QStringLiteral("Width"));
        zaUpis.remove(QStringLiteral("Height"));
    }
    UpisiOpcije(programFile(kIni), sada, zaUpis);
}

void TPocetna::StampacChange() { m_stranicaOpcija->prikaziPoVrstiStampaca(); }

void TPocetna::PapirTipChange()
{
    const int tip = m_stranicaOpcija->tipPapira();
    if (tip == 0 || tip == 1)
        m_stranicaOpcija->prikaziMargine(ProcitajMargine(programFile(kIni), tip));
}

void TPocetna::SpeedButton1Click()
{
    const int tip = m_stranicaOpcija->tipPapira();
    if (tip == 0 || tip == 1)
        UpisiMargine(programFile(kIni), tip, m_stranicaOpcija->margine());
}

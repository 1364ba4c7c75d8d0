// "Opcije.ini" and the options page.
#include "platform/PaperSizes.h"
#include "app/TPocetna.h"

#include "platform/IniFile.h"

#include <QScreen>
#include <QSignalBlocker>
#include <algorithm>

namespace {
const QString kProgram = QStringLiteral("Program");
const QString kOpcije = QStringLiteral("Opcije");
const QString kIni = QStringLiteral("Opcije.ini");

// The radio buttons of the script choice: each is set to its own key, so both true
// ends with the second selected and both false leaves neither selected.
void setRadio(QRadioButton *button, bool on)
{
    if (on) {
        button->setChecked(true);
    } else if (button->isChecked()) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
}

// The largest restored size: the screen's free area, never below the window's minimum.
QSize dozvoljenaVelicina(const QScreen *screen, QSize minimum)
{
    if (!screen)
        return minimum;
    return screen->availableGeometry().size().expandedTo(minimum);
}
} // namespace

bool applyPosition(QComboBox *list, int position)
{
    if (position < -1 || position >= list->count())
        return false;
    const QSignalBlocker block(list);
    list->setCurrentIndex(position);
    return true;
}

void TPocetna::fillPaperSizes()
{
    const QSignalBlocker block(opcije.PapirVel);
    opcije.PapirVel->clear();
    for (const PaperSize &p : paperSizes())
        opcije.PapirVel->addItem(QString::fromUtf8(p.text), p.code);
}

void TPocetna::opcijaPrimenjena(const QString &key)
{
    if (m_opcijeProcitane)
        m_opcijePrimenjene.insert(key);
}

void TPocetna::citajOpcije()
{
    const IniFile ini(programFile(kIni));
    m_opcijeProcitane = true;
    // Each value goes to its control; the key counts as set up only when the control took it.
    const auto primeni = [this](const QString &key, bool primenjena = true) {
        if (primenjena)
            opcijaPrimenjena(key);
    };
    const auto poziciju = [&](QComboBox *lista, const QString &section, const QString &key, int def) {
        primeni(key, applyPosition(lista, ini.ReadInteger(section, key, def)));
    };

    const int page = ini.ReadInteger(kProgram, QStringLiteral("ActivePage"), StrInfo);
    if (page >= -1 && page < main.Stranice->count()) {
        const QSignalBlocker block(main.Stranice);
        main.Stranice->setCurrentIndex(page);
        primeni(QStringLiteral("ActivePage"));
    }
    IdFirmeDef = ini.ReadInteger(kProgram, QStringLiteral("IdFirmeDef"), 1);
    primeni(QStringLiteral("IdFirmeDef"));
    IdJediniceDef = ini.ReadInteger(kProgram, QStringLiteral("IdJediniceDef"), 1);
    primeni(QStringLiteral("IdJediniceDef"));
    idBankaPMDef = ini.ReadInteger(kProgram, QStringLiteral("idBankaPMDef"), 0);
    primeni(QStringLiteral("idBankaPMDef"));
    opcije.BrKopijaVir->setValue(ini.ReadInteger(kProgram, QStringLiteral("BrKopija"), 1));
    primeni(QStringLiteral("BrKopija"));
    opcije.AutoFil->setChecked(ini.ReadBool(kProgram, QStringLiteral("AutoFil"), true));
    primeni(QStringLiteral("AutoFil"));
    // Kept until the window is shown, the lists are filled, the creation ends.
    savedBezDatuma = ini.ReadBool(kProgram, QStringLiteral("BezDatuma"), true);
    savedVrstaPoz = ini.ReadInteger(kProgram, QStringLiteral("id_vrste"), 0);
    savedStatusPoz = ini.ReadInteger(kProgram, QStringLiteral("id_statusa"), 0);
    poziciju(opcije.OpcijeOnPrintStatus, kProgram, QStringLiteral("id_onprintstatus"), 1);
    poziciju(opcije.OpcijeOnExportStatus, kProgram, QStringLiteral("id_onexportstatus"), 2);
    savedMaksimizovan = ini.ReadBool(kProgram, QStringLiteral("WS"), false);
    // The restored size stays on the screen: a huge saved size would make a window
    // (and its paint buffer) of that size.
    const QSize najvise = dozvoljenaVelicina(screen(), minimumSize());
    const int height = ini.ReadInteger(kProgram, QStringLiteral("Height"), 600);
    resize(width(), std::clamp(height, minimumHeight(), najvise.height()));
    primeni(QStringLiteral("Height"));
    const int width = ini.ReadInteger(kProgram, QStringLiteral("Width"), 840);
    resize(std::clamp(width, minimumWidth(), najvise.width()), this->height());
    primeni(QStringLiteral("Width"));
    if (QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - QPoint(this->width() / 2, this->height() / 2));

    poziciju(opcije.StampacVir, kOpcije, QStringLiteral("PrinterVir"), 0);
    poziciju(opcije.StampacVirTip, kOpcije, QStringLiteral("PrinterVirTip"), 1);
    opcije.Valuta->setText(ini.ReadString(kOpcije, QStringLiteral("valuta"), QStringLiteral("RSD")));
    primeni(QStringLiteral("valuta"));
    opcije.sifPlUplata->setText(ini.ReadString(kOpcije, QStringLiteral("sifPlUplata"), QStringLiteral("189")));
    primeni(QStringLiteral("sifPlUplata"));
    opcije.sifPlPrenos->setText(ini.ReadString(kOpcije, QStringLiteral("sifPlPrenos"), QStringLiteral("221")));
    primeni(QStringLiteral("sifPlPrenos"));
    poziciju(opcije.PapirTip, kOpcije, QStringLiteral("PapirTip"), 0);
    poziciju(opcije.PapirVel, kOpcije, QStringLiteral("PapirVel"), 27);
    poziciju(opcije.PapirOrent, kOpcije, QStringLiteral("PapirOrent"), 0);
    poziciju(opcije.OpcijePlatilacPrimalac, kOpcije, QStringLiteral("PlatilacPrimalac"), 0);
    opcije.BlankoNalog->setChecked(ini.ReadBool(kOpcije, QStringLiteral("BlankoNalog"), true));
    primeni(QStringLiteral("BlankoNalog"));
    opcije.BrKopijaNaloga->setChecked(ini.ReadBool(kOpcije, QStringLiteral("BrKopijaNaloga"), true));
    primeni(QStringLiteral("BrKopijaNaloga"));
    opcije.AutoKorekcijaRN->setChecked(ini.ReadBool(kOpcije, QStringLiteral("AutoKorekcijaRN"), false));
    primeni(QStringLiteral("AutoKorekcijaRN"));
    setRadio(opcije.vrPismoMatricniLatinica, ini.ReadBool(kOpcije, QStringLiteral("VrstaPismaMatricniLatinica"), true));
    primeni(QStringLiteral("VrstaPismaMatricniLatinica"));
    setRadio(opcije.vrPismoMatricniCirilica, ini.ReadBool(kOpcije, QStringLiteral("VrstaPismaMatricniCirilica"), false));
    primeni(QStringLiteral("VrstaPismaMatricniCirilica"));
}

QList<TPocetna::VrednostOpcije> TPocetna::vrednostiOpcija() const
{
    const auto broj = [](int n) { return QString::number(n); };
    const auto da = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    QList<VrednostOpcije> v{
        {kProgram, QStringLiteral("ActivePage"), broj(main.Stranice->currentIndex())},
        {kProgram, QStringLiteral("IdFirmeDef"), broj(IdFirmeDef)},
        {kProgram, QStringLiteral("IdJediniceDef"), broj(IdJediniceDef)},
        {kProgram, QStringLiteral("idBankaPMDef"), broj(idBankaPMDef)},
        {kProgram, QStringLiteral("BrKopija"), broj(opcije.BrKopijaVir->value())},
        {kProgram, QStringLiteral("AutoFil"), da(opcije.AutoFil->isChecked())},
        {kProgram, QStringLiteral("BezDatuma"), da(nalozi.BezDatuma->isChecked())},
        {kProgram, QStringLiteral("id_vrste"), broj(nalozi.NalogVrste->currentIndex())},
        {kProgram, QStringLiteral("id_statusa"), broj(nalozi.NalogStatus->currentIndex())},
        {kProgram, QStringLiteral("id_onprintstatus"), broj(opcije.OpcijeOnPrintStatus->currentIndex())},
        {kProgram, QStringLiteral("id_onexportstatus"), broj(opcije.OpcijeOnExportStatus->currentIndex())},
    };
    if (isMaximized()) {
        v.append({kProgram, QStringLiteral("WS"), da(true)});
    } else {
        v.append({kProgram, QStringLiteral("Width"), broj(width())});
        v.append({kProgram, QStringLiteral("Height"), broj(height())});
        v.append({kProgram, QStringLiteral("WS"), da(false)});
    }
    v.append({
        {kOpcije, QStringLiteral("PrinterVir"), broj(opcije.StampacVir->currentIndex())},
        {kOpcije, QStringLiteral("PrinterVirTip"), broj(opcije.StampacVirTip->currentIndex())},
        {kOpcije, QStringLiteral("valuta"), opcije.Valuta->text()},
        {kOpcije, QStringLiteral("sifPlUplata"), opcije.sifPlUplata->text()},
        {kOpcije, QStringLiteral("sifPlPrenos"), opcije.sifPlPrenos->text()},
        {kOpcije, QStringLiteral("PapirTip"), broj(opcije.PapirTip->currentIndex())},
        {kOpcije, QStringLiteral("PapirVel"), broj(opcije.PapirVel->currentIndex())},
        {kOpcije, QStringLiteral("PapirOrent"), broj(opcije.PapirOrent->currentIndex())},
        {kOpcije, QStringLiteral("PlatilacPrimalac"), broj(opcije.OpcijePlatilacPrimalac->currentIndex())},
        {kOpcije, QStringLiteral("BlankoNalog"), da(opcije.BlankoNalog->isChecked())},
        {kOpcije, QStringLiteral("BrKopijaNaloga"), da(opcije.BrKopijaNaloga->isChecked())},
        {kOpcije, QStringLiteral("AutoKorekcijaRN"), da(opcije.AutoKorekcijaRN->isChecked())},
        {kOpcije, QStringLiteral("VrstaPismaMatricniLatinica"), da(opcije.vrPismoMatricniLatinica->isChecked())},
        {kOpcije, QStringLiteral("VrstaPismaMatricniCirilica"), da(opcije.vrPismoMatricniCirilica->isChecked())},
    });
    return v;
}

void TPocetna::zapamtiOpcijePosleStarta()
{
    QHash<QString, QString> vrednosti;
    for (const VrednostOpcije &v : vrednostiOpcija())
        vrednosti.insert(v.key, v.value);
    m_opcijePosleStarta = std::move(vrednosti);
}

void TPocetna::pisiOpcije()
{
    IniFile ini(programFile(kIni));
    bool upisano = false;
    for (const VrednostOpcije &v : vrednostiOpcija()) {
        const bool promenjena = m_opcijePosleStarta
                                && (!m_opcijePosleStarta->contains(v.key) || m_opcijePosleStarta->value(v.key) != v.value);
        if (m_opcijePrimenjene.contains(v.key) || promenjena) {
            ini.WriteString(v.section, v.key, v.value);
            upisano = true;
        }
    }
    if (upisano)
        ini.UpdateFile();
}

void TPocetna::StampacChange()
{
    const bool matricni = opcije.StampacVirTip->currentIndex() == 0;
    opcije.PapirTip->setVisible(!matricni);
    opcije.LabelPapirTip->setVisible(!matricni);
    opcije.GroupBox2->setVisible(!matricni);
    opcije.VrstaPismaPanel->setVisible(matricni);
}

void TPocetna::PapirTipChange()
{
    const int tip = opcije.PapirTip->currentIndex();
    if (tip != 0 && tip != 1)
        return;
    const QString n = QString::number(tip + 1);
    const IniFile ini(programFile(kIni));
    opcije.MariginaTop->setValue(ini.ReadInteger(kOpcije, QStringLiteral("MariginaTop") + n, tip == 0 ? 30 : 20));
    opcije.MariginaLeft->setValue(ini.ReadInteger(kOpcije, QStringLiteral("MariginaLeft") + n, tip == 0 ? 40 : 0));
    opcije.PrikazLinije->setChecked(ini.ReadBool(kOpcije, QStringLiteral("PrikazLinije") + n, tip != 0));
}

void TPocetna::SpeedButton1Click()
{
    const int tip = opcije.PapirTip->currentIndex();
    if (tip != 0 && tip != 1)
        return;
    const QString n = QString::number(tip + 1);
    IniFile ini(programFile(kIni));
    ini.WriteInteger(kOpcije, QStringLiteral("MariginaTop") + n, opcije.MariginaTop->value());
    ini.WriteInteger(kOpcije, QStringLiteral("MariginaLeft") + n, opcije.MariginaLeft->value());
    ini.WriteBool(kOpcije, QStringLiteral("PrikazLinije") + n, opcije.PrikazLinije->isChecked());
    ini.UpdateFile();
}

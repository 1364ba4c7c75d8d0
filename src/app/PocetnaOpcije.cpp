// "Opcije.ini" and the options page.
#include "app/PaperSizes.h"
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

void applyPosition(QComboBox *list, int position)
{
    if (position < -1 || position >= list->count())
        return;
    const QSignalBlocker block(list);
    list->setCurrentIndex(position);
}

void TPocetna::fillPaperSizes()
{
    const QSignalBlocker block(opcije.PapirVel);
    opcije.PapirVel->clear();
    for (const PaperSize &p : paperSizes())
        opcije.PapirVel->addItem(QString::fromUtf8(p.text), p.code);
}

void TPocetna::citajOpcije()
{
    const IniFile ini(programFile(kIni));

    const int page = ini.ReadInteger(kProgram, QStringLiteral("ActivePage"), StrInfo);
    if (page >= -1 && page < main.Stranice->count()) {
        const QSignalBlocker block(main.Stranice);
        main.Stranice->setCurrentIndex(page);
    }
    IdFirmeDef = ini.ReadInteger(kProgram, QStringLiteral("IdFirmeDef"), 1);
    IdJediniceDef = ini.ReadInteger(kProgram, QStringLiteral("IdJediniceDef"), 1);
    idBankaPMDef = ini.ReadInteger(kProgram, QStringLiteral("idBankaPMDef"), 0);
    opcije.BrKopijaVir->setValue(ini.ReadInteger(kProgram, QStringLiteral("BrKopija"), 1));
    opcije.AutoFil->setChecked(ini.ReadBool(kProgram, QStringLiteral("AutoFil"), true));
    savedBezDatuma = ini.ReadBool(kProgram, QStringLiteral("BezDatuma"), true);
    savedVrstaPoz = ini.ReadInteger(kProgram, QStringLiteral("id_vrste"), 0);
    savedStatusPoz = ini.ReadInteger(kProgram, QStringLiteral("id_statusa"), 0);
    applyPosition(opcije.OpcijeOnPrintStatus, ini.ReadInteger(kProgram, QStringLiteral("id_onprintstatus"), 1));
    applyPosition(opcije.OpcijeOnExportStatus, ini.ReadInteger(kProgram, QStringLiteral("id_onexportstatus"), 2));
    savedMaksimizovan = ini.ReadBool(kProgram, QStringLiteral("WS"), false);
    // The restored size stays on the screen: a huge saved size would make a window
    // (and its paint buffer) of that size.
    const QSize najvise = dozvoljenaVelicina(screen(), minimumSize());
    const int height = ini.ReadInteger(kProgram, QStringLiteral("Height"), 600);
    resize(width(), std::clamp(height, minimumHeight(), najvise.height()));
    const int width = ini.ReadInteger(kProgram, QStringLiteral("Width"), 840);
    resize(std::clamp(width, minimumWidth(), najvise.width()), this->height());
    if (QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - QPoint(this->width() / 2, this->height() / 2));

    applyPosition(opcije.StampacVir, ini.ReadInteger(kOpcije, QStringLiteral("PrinterVir"), 0));
    applyPosition(opcije.StampacVirTip, ini.ReadInteger(kOpcije, QStringLiteral("PrinterVirTip"), 1));
    opcije.Valuta->setText(ini.ReadString(kOpcije, QStringLiteral("valuta"), QStringLiteral("RSD")));
    opcije.sifPlUplata->setText(ini.ReadString(kOpcije, QStringLiteral("sifPlUplata"), QStringLiteral("189")));
    opcije.sifPlPrenos->setText(ini.ReadString(kOpcije, QStringLiteral("sifPlPrenos"), QStringLiteral("221")));
    applyPosition(opcije.PapirTip, ini.ReadInteger(kOpcije, QStringLiteral("PapirTip"), 0));
    applyPosition(opcije.PapirVel, ini.ReadInteger(kOpcije, QStringLiteral("PapirVel"), 27));
    applyPosition(opcije.PapirOrent, ini.ReadInteger(kOpcije, QStringLiteral("PapirOrent"), 0));
    applyPosition(opcije.OpcijePlatilacPrimalac, ini.ReadInteger(kOpcije, QStringLiteral("PlatilacPrimalac"), 0));
    opcije.BlankoNalog->setChecked(ini.ReadBool(kOpcije, QStringLiteral("BlankoNalog"), true));
    opcije.BrKopijaNaloga->setChecked(ini.ReadBool(kOpcije, QStringLiteral("BrKopijaNaloga"), true));
    opcije.AutoKorekcijaRN->setChecked(ini.ReadBool(kOpcije, QStringLiteral("AutoKorekcijaRN"), false));
    setRadio(opcije.vrPismoMatricniLatinica, ini.ReadBool(kOpcije, QStringLiteral("VrstaPismaMatricniLatinica"), true));
    setRadio(opcije.vrPismoMatricniCirilica, ini.ReadBool(kOpcije, QStringLiteral("VrstaPismaMatricniCirilica"), false));
}

void TPocetna::pisiOpcije()
{
    IniFile ini(programFile(kIni));

    ini.WriteInteger(kProgram, QStringLiteral("ActivePage"), main.Stranice->currentIndex());
    ini.WriteInteger(kProgram, QStringLiteral("IdFirmeDef"), IdFirmeDef);
    ini.WriteInteger(kProgram, QStringLiteral("IdJediniceDef"), IdJediniceDef);
    ini.WriteInteger(kProgram, QStringLiteral("idBankaPMDef"), idBankaPMDef);
    ini.WriteInteger(kProgram, QStringLiteral("BrKopija"), opcije.BrKopijaVir->value());
    ini.WriteBool(kProgram, QStringLiteral("AutoFil"), opcije.AutoFil->isChecked());
    ini.WriteBool(kProgram, QStringLiteral("BezDatuma"), nalozi.BezDatuma->isChecked());
    ini.WriteInteger(kProgram, QStringLiteral("id_vrste"), nalozi.NalogVrste->currentIndex());
    ini.WriteInteger(kProgram, QStringLiteral("id_statusa"), nalozi.NalogStatus->currentIndex());
    ini.WriteInteger(kProgram, QStringLiteral("id_onprintstatus"), opcije.OpcijeOnPrintStatus->currentIndex());
    ini.WriteInteger(kProgram, QStringLiteral("id_onexportstatus"), opcije.OpcijeOnExportStatus->currentIndex());
    if (isMaximized()) {
        ini.WriteBool(kProgram, QStringLiteral("WS"), true);
    } else {
        ini.WriteInteger(kProgram, QStringLiteral("Width"), width());
        ini.WriteInteger(kProgram, QStringLiteral("Height"), height());
        ini.WriteBool(kProgram, QStringLiteral("WS"), false);
    }

    ini.WriteInteger(kOpcije, QStringLiteral("PrinterVir"), opcije.StampacVir->currentIndex());
    ini.WriteInteger(kOpcije, QStringLiteral("PrinterVirTip"), opcije.StampacVirTip->currentIndex());
    ini.WriteString(kOpcije, QStringLiteral("valuta"), opcije.Valuta->text());
    ini.WriteString(kOpcije, QStringLiteral("sifPlUplata"), opcije.sifPlUplata->text());
    ini.WriteString(kOpcije, QStringLiteral("sifPlPrenos"), opcije.sifPlPrenos->text());
    ini.WriteInteger(kOpcije, QStringLiteral("PapirTip"), opcije.PapirTip->currentIndex());
    ini.WriteInteger(kOpcije, QStringLiteral("PapirVel"), opcije.PapirVel->currentIndex());
    ini.WriteInteger(kOpcije, QStringLiteral("PapirOrent"), opcije.PapirOrent->currentIndex());
    ini.WriteInteger(kOpcije, QStringLiteral("PlatilacPrimalac"), opcije.OpcijePlatilacPrimalac->currentIndex());
    ini.WriteBool(kOpcije, QStringLiteral("BlankoNalog"), opcije.BlankoNalog->isChecked());
    ini.WriteBool(kOpcije, QStringLiteral("BrKopijaNaloga"), opcije.BrKopijaNaloga->isChecked());
    ini.WriteBool(kOpcije, QStringLiteral("AutoKorekcijaRN"), opcije.AutoKorekcijaRN->isChecked());
    ini.WriteBool(kOpcije, QStringLiteral("VrstaPismaMatricniLatinica"), opcije.vrPismoMatricniLatinica->isChecked());
    ini.WriteBool(kOpcije, QStringLiteral("VrstaPismaMatricniCirilica"), opcije.vrPismoMatricniCirilica->isChecked());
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

/*
 * Builds the laser-print settings from the options, picks the template of an order kind and adapts
 * its first page, then runs the print sequence. The template is loaded and adapted, the orders are
 * bound as its data set and prepared, and the preview is shown. Only when the preview is accepted
 * is the report prepared again and printed with the pages and copies left in the preview.
 */
#include "printing/IzvestajNaloga.h"

#include "platform/PaperSizes.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/TfrPreview.h"
#include "printing/PoljaNaloga.h"
#include "printing/TPrintPreview.h"

#include <QDir>
#include <QLineEdit>
#include <QSpinBox>

PodesavanjaIzvestaja PodesavanjaIzvestaja::izOpcija(const Opcije &opcije, const Margine &margine,
                                                    const QString &programDir, const QLocale &locale)
{
    PodesavanjaIzvestaja p;
    p.stampac = opcije.PrinterVir;
    p.papirVel = opcije.PapirVel;
    p.papirOrent = opcije.PapirOrent;
    p.papirTip = opcije.PapirTip;
    p.marginaTop = margine.top;
    p.marginaLeft = margine.left;
    p.prikazLinije = margine.prikazLinije;
    p.programDir = programDir;
    p.locale = locale;
    return p;
}

QString SablonVrste(int vrstaPozicija)
{
    switch (vrstaPozicija) {
    case 0: return QStringLiteral("nalog_prenos.lrf");
    case 1: return QStringLiteral("nalog_uplata.lrf");
    default: return QString();
    }
}

namespace {

// Finds a named object on the page and requires it to be of type T; a missing object and one of
// another type both throw with the name.
template <typename T>
T *objekat(ReportPage &page, const QString &name)
{
    auto *o = dynamic_cast<T *>(page.findObject(name));
    if (!o)
        throw ReportError(QStringLiteral("Šablon izveštaja nema objekat \"%1\" na prvoj stranici.").arg(name));
    return o;
}

}  // namespace

void PodesiSablon(Report &report, const PodesavanjaIzvestaja &p)
{
    if (report.pageCount() == 0)
        throw ReportError(QStringLiteral("Šablon izveštaja nema nijednu stranicu."));
    ReportPage &page = report.page(0);
    auto *band = objekat<ReportBandView>(page, QStringLiteral("MasterData1"));
    auto *line = objekat<TfrLineView>(page, QStringLiteral("Line1"));

    const auto &papiri = paperSizes();
    // A paper position outside the known sizes leaves the template's paper as loaded; an
    // orientation of 0 gives landscape, and any other value gives portrait.
    if (p.papirVel >= 0 && p.papirVel < int(papiri.size()))
        page.changePaper(papiri[size_t(p.papirVel)].code, 0, 0,
                         p.papirOrent == 0 ? ReportPage::Orientation::Landscape : ReportPage::Orientation::Portrait);
    // The page height is held in tenths of a millimetre and the band's in drawing units:
    // at one order per page the band is taller than the page.
    if (p.papirTip == 1)
        band->Height = 344;
    else if (p.papirTip == 0)
        band->Height = page.paperHeight() - 10;
    line->Visible = p.prikazLinije;
    // Both margins are added to the template's own values, so this must run only once on a freshly
    // loaded template, or the offsets would pile up.
    page.MarginTop += p.marginaTop;
    for (const auto &o : page.objects())
        if (dynamic_cast<TfrMemoView *>(o.get()) || dynamic_cast<TfrLineView *>(o.get()))
            o->Left += p.marginaLeft;
}

bool StampajIzvestaj(const QList<Nalog> &nalozi, int vrstaPozicija, int kopije, const PodesavanjaIzvestaja &p,
                     QWidget *parent)
{
    Report report;
    report.changePrinter(p.stampac, 0);
    const QString sablon = SablonVrste(vrstaPozicija);
    // An unknown kind returns false before any template is loaded.
    if (sablon.isEmpty())
        return false;
    report.loadFromFile(QDir(p.programDir).filePath(sablon));
    PodesiSablon(report, p);

    // The data set refers to `nalozi` and lives until the function returns, which covers the
    // preparing and printing below.
    const NaloziZaIzvestaj podaci(nalozi, p.locale);
    report.setDataSet(&podaci);
    if (!report.prepareReport())
        return false;

    TPrintPreview preview(parent);
    report.Title = QStringLiteral("Torvela");
    // The range field starts with all prepared pages, for example "1-3" for three pages.
    preview.PageNumber->setText(QStringLiteral("1-") + QString::number(report.preparedPageCount()));
    preview.Copies->setValue(kopije);  // the box keeps it within 1 to 1000
    report.showReport(preview.frPreview1);
    if (preview.exec() != QDialog::Accepted)
        return false;

    report.prepareReport();
    report.changePrinter(p.stampac, -1);
    // Pages and copies are read back from the preview fields, so the user's edits there decide
    // what is printed.
    report.printPreparedReport(preview.PageNumber->text(), preview.Copies->value());
    return true;
}

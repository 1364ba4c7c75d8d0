#include "printing/IzvestajNaloga.h"

#include "platform/PaperSizes.h"
#include "platform/report/ReportError.h"
#include "platform/report/TfrPreview.h"
#include "platform/report/TfrReport.h"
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

template <typename T>
T *objekat(TfrPage &page, const QString &name)
{
    auto *o = dynamic_cast<T *>(page.FindObject(name));
    if (!o)
        throw ReportError(QStringLiteral("Šablon izveštaja nema objekat \"%1\" na prvoj stranici.").arg(name));
    return o;
}

}  // namespace

void PodesiSablon(TfrReport &report, const PodesavanjaIzvestaja &p)
{
    if (report.PageCount() == 0)
        throw ReportError(QStringLiteral("Šablon izveštaja nema nijednu stranicu."));
    TfrPage &page = report.Page(0);
    auto *band = objekat<TfrBandView>(page, QStringLiteral("MasterData1"));
    auto *line = objekat<TfrLineView>(page, QStringLiteral("Line1"));

    const auto &papiri = paperSizes();
    if (p.papirVel >= 0 && p.papirVel < int(papiri.size()))
        page.ChangePaper(papiri[size_t(p.papirVel)].code, 0, 0,
                         p.papirOrent == 0 ? TfrPage::Orientation::Landscape : TfrPage::Orientation::Portrait);
    // The page height is held in tenths of a millimetre and the band's in drawing units:
    // at one order per page the band is taller than the page.
    if (p.papirTip == 1)
        band->Height = 344;
    else if (p.papirTip == 0)
        band->Height = page.PaperHeight() - 10;
    line->Visible = p.prikazLinije;
    page.MarginTop += p.marginaTop;
    for (const auto &o : page.Objects())
        if (dynamic_cast<TfrMemoView *>(o.get()) || dynamic_cast<TfrLineView *>(o.get()))
            o->Left += p.marginaLeft;
}

bool StampajIzvestaj(const QList<Nalog> &nalozi, int vrstaPozicija, int kopije, const PodesavanjaIzvestaja &p,
                     QWidget *parent)
{
    TfrReport report;
    report.ChangePrinter(p.stampac, 0);
    const QString sablon = SablonVrste(vrstaPozicija);
    if (sablon.isEmpty())
        return false;
    report.LoadFromFile(QDir(p.programDir).filePath(sablon));
    PodesiSablon(report, p);

    const NaloziZaIzvestaj podaci(nalozi, p.locale);
    report.SetDataSet(&podaci);
    if (!report.PrepareReport())
        return false;

    TPrintPreview preview(parent);
    report.Title = QStringLiteral("Torvela");
    preview.PageNumber->setText(QStringLiteral("1-") + QString::number(report.PreparedPageCount()));
    preview.Copies->setValue(kopije);  // the box keeps it within 1 to 1000
    report.ShowReport(preview.frPreview1);
    if (preview.exec() != QDialog::Accepted)
        return false;

    report.PrepareReport();
    report.ChangePrinter(p.stampac, -1);
    report.PrintPreparedReport(preview.PageNumber->text(), preview.Copies->value());
    return true;
}

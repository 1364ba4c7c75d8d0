/*
 * Runs a report in three stages. loadFromFile fills the template pages, and prepareReport lays the
 * data set's records out as bands on prepared pages, kept as index tables. preparedPageSize,
 * renderPage and printPreparedReport only read those tables, so a data set and prepareReport must
 * come before them. Loading clears the tables, because they hold raw pointers into the pages being
 * replaced.
 */
#include "platform/report/Report.h"

#include "platform/Printers.h"
#include "platform/report/LrfFile.h"
#include "platform/report/ReportDataSet.h"
#include "platform/report/ReportError.h"
#include "platform/report/TfrPreview.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <algorithm>

void Report::loadFromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ReportError(QStringLiteral("Ne mogu da otvorim šablon izveštaja \"%1\": %2")
                              .arg(QDir::toNativeSeparators(path), file.errorString()));
    // The native-separator path names the file in parse errors. The clears that follow drop
    // pointers into the old pages' objects.
    m_pages = lrf::read(file.readAll(), QDir::toNativeSeparators(path));
    m_bands.clear();
    m_placed.clear();
    m_prepared.clear();
}

// With three printers installed, position 5 and fallback 1 chooses the second printer and returns
// false; fallback -1 chooses the default printer's name.
bool Report::changePrinter(int position, int fallback)
{
    const QStringList installed = printers::installedPrinters();
    if (position >= 0 && position < installed.size()) {
        m_printer = installed.at(position);
        return true;
    }
    m_printer =
        fallback >= 0 && fallback < installed.size() ? installed.at(fallback) : QPrinterInfo::defaultPrinterName();
    return false;
}

bool Report::prepareReport()
{
    // Cleared first, so without a data set there are zero prepared pages rather than stale ones.
    m_bands.clear();
    m_placed.clear();
    m_prepared.clear();
    if (!m_data)
        return false;

    for (int t = 0; t < pageCount(); ++t) {
        const ReportPage &page = m_pages[size_t(t)];
        PageBands pb;
        for (const auto &o : page.objects())
            if (auto *band = dynamic_cast<const ReportBandView *>(o.get()); band && band->Visible)
                pb.bands.push_back(band);
        // Bands are kept in top-to-bottom order; the stable sort keeps file order for equal tops.
        std::stable_sort(pb.bands.begin(), pb.bands.end(),
                         [](const ReportBandView *a, const ReportBandView *b) { return a->Top < b->Top; });
        // An object belongs to the band its top edge lies in.
        pb.objects.resize(pb.bands.size());
        // An object whose top lies in no visible band is never drawn, and the first band
        // containing its top wins. Memos bind their fields here, so an unknown field fails before
        // anything prints.
        for (const auto &o : page.objects()) {
            auto *view = dynamic_cast<ReportPrintView *>(o.get());
            if (!view)
                continue;
            for (size_t b = 0; b < pb.bands.size(); ++b) {
                if (view->Top >= pb.bands[b]->Top && view->Top < pb.bands[b]->Top + pb.bands[b]->Height) {
                    if (auto *memo = dynamic_cast<TfrMemoView *>(view)) {
                        const QString unknown = memo->bindFields(*m_data);
                        if (!unknown.isEmpty())
                            throw ReportError(
                                QStringLiteral("Objekat \"%1\" šablona izveštaja traži nepoznato polje \"%2\".")
                                    .arg(memo->Name, unknown));
                    }
                    pb.objects[b].push_back(view);
                    break;
                }
            }
        }

        const double top = page.MarginTop;
        const double bottom = page.heightUnits() - page.MarginBottom;
        // A template page without bands yields no prepared pages, however many records there are.
        const int records = pb.bands.empty() ? 0 : m_data->recordCount();
        double y = top;
        for (int r = 0; r < records; ++r) {
            for (size_t b = 0; b < pb.bands.size(); ++b) {
                const double h = pb.bands[b]->Height;
                // A new page starts for the first band, for a new template page, or when the band
                // would cross the bottom while something already sits on the page. With top 20,
                // bottom 1000 and bands 100 high, bands land at 20 through 820, nine per page, and
                // the tenth starts a page. Because of the y > top test, a band taller than the
                // page still stands alone.
                if (m_prepared.empty() || m_prepared.back().templatePage != t || (y + h > bottom && y > top)) {
                    m_prepared.push_back({t, m_placed.size(), 0});
                    y = top;
                }
                m_placed.push_back({int(b), r, y});
                ++m_prepared.back().count;
                y += h;
            }
        }
        m_bands.push_back(std::move(pb));
    }
    return true;
}

QSizeF Report::preparedPageSize(int page) const
{
    const ReportPage &p = m_pages.at(size_t(m_prepared.at(size_t(page)).templatePage));
    return QSizeF(p.widthUnits(), p.heightUnits());
}

void Report::renderPage(QPainter &painter, int page) const
{
    const PreparedPage &pp = m_prepared.at(size_t(page));
    const ReportPage &tp = m_pages.at(size_t(pp.templatePage));
    const PageBands &pb = m_bands.at(size_t(pp.templatePage));
    painter.save();
    // Intersecting keeps any clip the caller set and cuts drawing at the paper's edge.
    painter.setClipRect(QRectF(0, 0, tp.widthUnits(), tp.heightUnits()), Qt::IntersectClip);
    for (size_t i = pp.first; i < pp.first + pp.count; ++i) {
        const Placed &placed = m_placed[i];
        const ReportBandView *band = pb.bands[size_t(placed.band)];
        for (const ReportPrintView *view : pb.objects[size_t(placed.band)])
            if (view->Visible)
                view->paint(painter, tp.MarginLeft + view->Left, placed.y + view->Top - band->Top, m_data,
                            placed.record);
    }
    painter.restore();
}

void Report::showReport(TfrPreview *preview)
{
    prepareReport();
    preview->setReport(this);
}

// With count 10, "2-4, 7, 9-12" gives 2,3,4,7,9,10, in the given order and with duplicates kept.
// "0", "5-3", "a" or an empty part such as in "1,,2" throws.
QList<int> Report::pageList(const QString &pages, int count)
{
    QList<int> out;
    const QString text = pages.trimmed();
    if (text.isEmpty()) {
        for (int i = 1; i <= count; ++i)
            out.append(i);
        return out;
    }
    static const QRegularExpression item(QStringLiteral("^\\s*(\\d+)\\s*(?:-\\s*(\\d+)\\s*)?$"));
    for (const QString &part : text.split(QLatin1Char(','))) {
        const QRegularExpressionMatch m = item.match(part);
        const int from = m.hasMatch() ? m.captured(1).toInt() : 0;
        const int to = m.hasMatch() && m.hasCaptured(2) ? m.captured(2).toInt() : from;
        if (from < 1 || to < from)
            throw ReportError(QStringLiteral("Neispravan opseg stranica \"%1\".").arg(pages));
        for (int i = from; i <= std::min(to, count); ++i)
            out.append(i);
    }
    // A range wholly past the last page would print nothing and pass for printed.
    if (out.isEmpty())
        throw ReportError(
            QStringLiteral("Zadate stranice \"%1\" ne postoje; poslednja stranica je %2.").arg(pages).arg(count));
    return out;
}

void Report::printPreparedReport(const QString &pages, int copies) const
{
    const QList<int> list = pageList(pages, preparedPageCount());
    const QPrinterInfo info = QPrinterInfo::printerInfo(m_printer);
    if (info.isNull())
        throw PrinterError(QStringLiteral("Štampač \"%1\" nije instaliran.").arg(m_printer));

    // A single document is collated by looping over the copies, so the printer's own copy count
    // stays 1.
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setDocName(Title);
    printer.setCopyCount(1);
    // QPageSize takes the portrait size, so the short side comes first and the orientation turns
    // it. A 2970 × 2100 page becomes 210 × 297 mm, landscape.
    const auto layoutOf = [this](int page) {
        const ReportPage &p = m_pages.at(size_t(m_prepared.at(size_t(page)).templatePage));
        const QSizeF mm(std::min(p.paperWidth(), p.paperHeight()) / 10.0,
                        std::max(p.paperWidth(), p.paperHeight()) / 10.0);
        return QPageLayout(QPageSize(mm, QPageSize::Millimeter),
                           p.paperWidth() > p.paperHeight() ? QPageLayout::Landscape : QPageLayout::Portrait,
                           QMarginsF());
    };
    // The first page's layout must be set before the painter begins; each later page is set just
    // before newPage.
    printer.setPageLayout(layoutOf(list.first() - 1));

    QPainter painter;
    if (!painter.begin(&printer))
        throw PrinterError(QStringLiteral("Štampač \"%1\" ne prima dokument.").arg(m_printer));
    // Converts drawing units, at 96 per inch, to printer dots, so 600 dpi gives a scale of 6.25.
    const double scale = printer.resolution() / 96.0;
    bool first = true;
    for (int copy = 0; copy < std::max(1, copies); ++copy) {
        for (int number : list) {
            if (!first) {
                printer.setPageLayout(layoutOf(number - 1));
                if (!printer.newPage()) {
                    painter.end();
                    throw PrinterError(QStringLiteral("Greška pri štampi na štampaču \"%1\".").arg(m_printer));
                }
            }
            first = false;
            painter.save();
            painter.scale(scale, scale);
            renderPage(painter, number - 1);
            painter.restore();
        }
    }
    if (!painter.end())
        throw PrinterError(QStringLiteral("Greška pri štampi na štampaču \"%1\".").arg(m_printer));
}

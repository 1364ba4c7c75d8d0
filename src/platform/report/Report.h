// A report: template pages loaded from an ".lrf" file, a data set whose records the
// "MasterData" bands repeat over, the pages prepared from them (laid out once, drawn
// only when shown or printed), and printing of prepared pages on a printer.
#pragma once

#include "platform/report/ReportPage.h"

#include <QList>
#include <QSizeF>
#include <QString>
#include <vector>

class QPainter;
class ReportDataSet;
class TfrPreview;

class Report
{
public:
    QString Title;

    // Replaces the pages by those of the template file; throws ReportError when the file
    // is missing, unreadable or not a template.
    void loadFromFile(const QString &path);
    int pageCount() const { return int(m_pages.size()); }
    // Template page i (from 0).
    ReportPage &page(int i) { return m_pages.at(size_t(i)); }

    // The records the data bands repeat over (not owned; it must outlive the report's use).
    void setDataSet(const ReportDataSet *data) { m_data = data; }

    // Chooses the installed printer at `position` (QPrinterInfo's order); when there is
    // none at that position the one at `fallback`, and with fallback -1 the system's
    // default printer. False when the fallback was taken.
    bool changePrinter(int position, int fallback);
    QString printerName() const { return m_printer; }

    // Lays the records out on pages: each data band goes below the previous one and
    // starts a new page when it would pass the page's bottom margin (a band taller than
    // the page stands alone on its page). False when there is no data set. Throws
    // ReportError when a memo references a field the data set does not have.
    bool prepareReport();
    int preparedPageCount() const { return int(m_prepared.size()); }
    // A prepared page's paper size in drawing units.
    QSizeF preparedPageSize(int page) const;
    // Draws a prepared page; the painter's coordinates are drawing units from the
    // paper's top-left corner (the caller scales to its device).
    void renderPage(QPainter &painter, int page) const;

    // Prepares the report again and shows it in the preview control.
    void showReport(TfrPreview *preview);

    // Prints the prepared pages of `pages` ("1-3,5"; empty for all) `copies` times
    // (collated, at least once) as one document on the chosen printer. Throws
    // ReportError for a bad page range or one without a prepared page, PrinterError
    // when the printer fails.
    void printPreparedReport(const QString &pages, int copies) const;

    // The page numbers (from 1) a page range text names, in its order, leaving out
    // pages past `count`. Throws ReportError when the text is not a range or names no
    // page up to `count`.
    static QList<int> pageList(const QString &pages, int count);

private:
    struct Placed
    {
        int band;  // index into the page's data bands
        int record;
        double y;  // top of the band on the page, drawing units
    };
    struct PreparedPage
    {
        int templatePage;
        size_t first, count;  // placed bands
    };
    struct PageBands
    {
        std::vector<const ReportBandView *> bands;
        std::vector<std::vector<const ReportPrintView *>> objects;  // per band
    };

    std::vector<ReportPage> m_pages;
    const ReportDataSet *m_data = nullptr;
    QString m_printer;
    std::vector<PageBands> m_bands;
    std::vector<Placed> m_placed;
    std::vector<PreparedPage> m_prepared;
};

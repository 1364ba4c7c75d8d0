/*
 * Keeps a template page's paper size, orientation, margins and owned objects. changePaper stores
 * both sides in tenths of a millimetre, already turned to the orientation. The unit getters
 * convert those sides for layout. Copying clones every object, so two pages never share one.
 */
#include "platform/report/ReportPage.h"

#include <QPageSize>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>

double unitsFromTenthsMm(double tenths) { return tenths / 254.0 * 96.0; }

ReportPage::ReportPage(const ReportPage &other) { *this = other; }

ReportPage &ReportPage::operator=(const ReportPage &other)
{
    // Guards self-assignment, since the clear below would otherwise drop the objects before they
    // were cloned.
    if (this == &other)
        return *this;
    MarginLeft = other.MarginLeft;
    MarginTop = other.MarginTop;
    MarginRight = other.MarginRight;
    MarginBottom = other.MarginBottom;
    m_paperCode = other.m_paperCode;
    m_width = other.m_width;
    m_height = other.m_height;
    m_orientation = other.m_orientation;
    m_objects.clear();
    for (const auto &o : other.m_objects)
        m_objects.push_back(o->clone());
    return *this;
}

void ReportPage::changePaper(int paperCode, int width, int height, Orientation orientation)
{
    QSizeF mm;
    // Explicit sides win, code 0 takes the default printer's paper or A4, and other codes take
    // Qt's size for the code.
    if (width > 0 && height > 0) {
        mm = QSizeF(width / 10.0, height / 10.0);
    } else if (paperCode == 0) {
        QPageSize standard = QPrinterInfo::defaultPrinter().defaultPageSize();
        if (!standard.isValid())
            standard = QPageSize(QPageSize::A4);
        mm = standard.size(QPageSize::Millimeter);
    } else {
        const QPageSize::PageSizeId id = QPageSize::id(paperCode);
        // A code Qt does not know keeps the paper's present size.
        mm = id == QPageSize::Custom ? QSizeF(m_width / 10.0, m_height / 10.0)
                                     : QPageSize::size(id, QPageSize::Millimeter);
    }
    // Sides are normalised first so the orientation alone decides which is across: 2970 × 2100
    // given as Portrait becomes 2100 wide and 2970 high.
    const int shortSide = int(std::lround(std::min(mm.width(), mm.height()) * 10));
    const int longSide = int(std::lround(std::max(mm.width(), mm.height()) * 10));
    m_paperCode = paperCode;
    m_orientation = orientation;
    m_width = orientation == Orientation::Landscape ? longSide : shortSide;
    m_height = orientation == Orientation::Landscape ? shortSide : longSide;
}

double ReportPage::widthUnits() const { return unitsFromTenthsMm(m_width); }
double ReportPage::heightUnits() const { return unitsFromTenthsMm(m_height); }

// The comparison ignores case, and the first matching object is returned.
ReportView *ReportPage::findObject(const QString &name) const
{
    for (const auto &o : m_objects)
        if (o->Name.compare(name, Qt::CaseInsensitive) == 0)
            return o.get();
    return nullptr;
}

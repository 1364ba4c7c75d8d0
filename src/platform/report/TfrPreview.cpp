/*
 * Lays the report's prepared pages out one under another, scaled by the zoom, keeping each page's
 * top in m_tops with the end of the last page as a final entry, and sets both scroll bars from
 * that height and the widest page. layoutPages must run again whenever the report, the zoom or the
 * viewport size changes, as setReport, setZoom and resizeEvent do. paintEvent and topPage both
 * read m_tops, so only the pages crossing the repainted area are rendered, each centred across the
 * content width.
 */
#include "platform/report/TfrPreview.h"

#include "platform/report/Report.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace {
constexpr double kGap = 10;  // pixels around the pages
}

TfrPreview::TfrPreview(QWidget *parent) : QAbstractScrollArea(parent)
{
    // With both bars always shown, the viewport's size does not change with the page count.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
}

void TfrPreview::setReport(const Report *report)
{
    m_report = report;
    layoutPages();
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

void TfrPreview::setZoom(int percent)
{
    if (percent <= 0)
        return;
    // Keep the same spot of the pages at the top when zooming.
    const double ratio = double(percent) / m_zoom;
    const int top = verticalScrollBar()->value();
    m_zoom = percent;
    layoutPages();
    verticalScrollBar()->setValue(int(std::lround(top * ratio)));
    viewport()->update();
}

void TfrPreview::layoutPages()
{
    m_tops.clear();
    m_maxWidth = 0;
    const int count = m_report ? m_report->preparedPageCount() : 0;
    m_tops.reserve(size_t(count) + 1);
    double y = kGap;
    for (int i = 0; i < count; ++i) {
        const QSizeF size = m_report->preparedPageSize(i) * scale();
        m_tops.push_back(y);
        y += size.height() + kGap;
        m_maxWidth = std::max(m_maxWidth, size.width());
    }
    m_tops.push_back(y);
    const QSize view = viewport()->size();
    // The content height is the last entry, bottom gap included; the bar scrolls until that end
    // meets the viewport's bottom.
    verticalScrollBar()->setRange(0, std::max(0, int(std::ceil(y)) - view.height()));
    verticalScrollBar()->setPageStep(view.height());
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setRange(0, std::max(0, int(std::ceil(m_maxWidth + 2 * kGap)) - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    horizontalScrollBar()->setSingleStep(20);
}

int TfrPreview::topPage() const
{
    if (m_tops.size() < 2)
        return -1;
    const double y = verticalScrollBar()->value();
    // Searches all tops but the end: with tops 10, 1133, 2256, 3379 and the bar at 1200, the first
    // greater top is at index 2, so page 1; at 0 the result -1 is raised to page 0.
    const auto it = std::upper_bound(m_tops.begin(), m_tops.end() - 1, y);
    return std::max(0, int(it - m_tops.begin()) - 1);
}

void TfrPreview::paintEvent(QPaintEvent *event)
{
    if (!m_report || m_tops.size() < 2)
        return;
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double dy = verticalScrollBar()->value();
    const double dx = horizontalScrollBar()->value();
    const double contentWidth = std::max(double(viewport()->width()), m_maxWidth + 2 * kGap);
    const QRect area = event->rect();
    for (int i = std::max(0, topPage()); i + 1 < int(m_tops.size()); ++i) {
        const double top = m_tops[size_t(i)] - dy;
        // Pages lie in order, so once one starts below the area no later page can reach it.
        if (top > area.bottom())
            break;
        const QSizeF size = m_report->preparedPageSize(i) * scale();
        if (top + size.height() < area.top())
            continue;
        const QRectF paper((contentWidth - size.width()) / 2 - dx, top, size.width(), size.height());
        painter.fillRect(paper.translated(3, 3), QColor(0, 0, 0, 90));
        painter.fillRect(paper, Qt::white);
        painter.save();
        painter.translate(paper.topLeft());
        painter.scale(scale(), scale());
        m_report->renderPage(painter, i);
        painter.restore();
        ++m_painted;
    }
}

void TfrPreview::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    layoutPages();
    emit resized();
}

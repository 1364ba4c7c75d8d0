// The preview control of a report: the prepared pages one under the other at a zoom,
// with both scroll bars. Only the pages in view are drawn, each time they come into view.
#pragma once

#include <QAbstractScrollArea>
#include <vector>

class Report;

class TfrPreview : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit TfrPreview(QWidget *parent = nullptr);

    // Shows the report's prepared pages (not owned; null shows nothing).
    void setReport(const Report *report);
    // Zoom in percent (100: a drawing unit is one pixel).
    void setZoom(int percent);
    int zoom() const { return m_zoom; }
    // The prepared pages drawn so far, counting each time a page is drawn.
    qint64 paintedPages() const { return m_painted; }
    // The page at the top of the view (from 0), -1 without pages.
    int topPage() const;

signals:
    void resized();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutPages();
    double scale() const { return m_zoom / 100.0; }

    const Report *m_report = nullptr;
    int m_zoom = 100;
    qint64 m_painted = 0;
    std::vector<double> m_tops;  // page tops at the zoom, plus the end
    double m_maxWidth = 0;
};

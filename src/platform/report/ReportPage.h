// One page of a report template: its paper, its margins and its objects (bands, memos,
// lines). Paper sizes are in tenths of a millimetre, everything else in drawing units
// (1/96 inch).
#pragma once

#include "platform/report/ReportView.h"

#include <QList>
#include <memory>
#include <vector>

class ReportPage
{
public:
    ReportPage() = default;
    ReportPage(const ReportPage &other);
    ReportPage &operator=(const ReportPage &other);

    enum class Orientation { Portrait, Landscape };

    // The paper: a Windows paper code (DMPAPER numbering) with width and height 0 takes
    // the code's size; code 0 is the system's default paper. Width and height above 0
    // give a paper of that size (tenths of a millimetre) whatever the code. The
    // orientation turns the paper: landscape puts the longer side across.
    void changePaper(int paperCode, int width, int height, Orientation orientation);
    int paperCode() const { return m_paperCode; }
    Orientation paperOrientation() const { return m_orientation; }
    // The paper's width and height as it lies, in tenths of a millimetre.
    int paperWidth() const { return m_width; }
    int paperHeight() const { return m_height; }
    // The same in drawing units.
    double widthUnits() const;
    double heightUnits() const;

    double MarginLeft = 0, MarginTop = 0, MarginRight = 0, MarginBottom = 0;

    // The object of that name, or null.
    ReportView *findObject(const QString &name) const;
    const std::vector<std::unique_ptr<ReportView>> &objects() const { return m_objects; }
    void add(std::unique_ptr<ReportView> object) { m_objects.push_back(std::move(object)); }

private:
    int m_paperCode = 9;
    int m_width = 2100, m_height = 2970;
    Orientation m_orientation = Orientation::Portrait;
    std::vector<std::unique_ptr<ReportView>> m_objects;
};

// Drawing units of a length in tenths of a millimetre.
double unitsFromTenthsMm(double tenths);

// The objects of a report page: bands, memos (text with field references) and lines.
// Positions and sizes are in drawing units of 1/96 inch, measured from the page's
// top-left margin corner.
#pragma once

#include <QFont>
#include <QList>
#include <QString>

#include <memory>

class QPainter;
class ReportDataSet;

class ReportView
{
public:
    virtual ~ReportView() = default;
    virtual std::unique_ptr<ReportView> clone() const = 0;

    QString Name;
    double Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = true;
};

// A band: the strip of the page whose objects are printed together. A "MasterData"
// band is printed once for every record of the report's data set.
class ReportBandView : public ReportView
{
public:
    enum class Kind { MasterData };
    std::unique_ptr<ReportView> clone() const override { return std::make_unique<ReportBandView>(*this); }
    Kind BandType = Kind::MasterData;
};

// An object drawn for the records of its band.
class ReportPrintView : public ReportView
{
public:
    // Draws the object with its top-left corner at (x, y); record is the data set's
    // current record (-1 when there is none).
    virtual void paint(QPainter &painter, double x, double y, const ReportDataSet *data, int record) const = 0;
};

// Text, fixed or made of field references "[name]" of the data set's record, in a
// rectangle with an optional frame.
class TfrMemoView : public ReportPrintView
{
public:
    std::unique_ptr<ReportView> clone() const override { return std::make_unique<TfrMemoView>(*this); }

    // Splits the text into fixed parts and field references.
    void setMemo(const QString &text);
    QString memo() const { return m_memo; }
    // The referenced field names, in the order they stand.
    QStringList fields() const;
    // Looks up the fields in the data set once; returns the first unknown name, or an
    // empty text when all are known.
    QString bindFields(const ReportDataSet &data);
    // The text shown for a record.
    QString textFor(const ReportDataSet *data, int record) const;
    void paint(QPainter &painter, double x, double y, const ReportDataSet *data, int record) const override;

    QString FontName = QStringLiteral("DejaVu Sans");
    double FontSize = 9;  // points
    bool Bold = false;
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignTop;
    bool WordWrap = false;
    bool Frame = false;
    double FrameWidth = 1;
    static constexpr double kGap = 2;  // space between the frame and the text

private:
    struct Part
    {
        QString text;  // fixed text, or the field's name
        int field = -2;  // -2 fixed text, else the bound field index (-1 before binding)
    };
    QString m_memo;
    QList<Part> m_parts;
};

// A straight line from (Left, Top) to (Left + Width, Top + Height).
class TfrLineView : public ReportPrintView
{
public:
    std::unique_ptr<ReportView> clone() const override { return std::make_unique<TfrLineView>(*this); }
    void paint(QPainter &painter, double x, double y, const ReportDataSet *data, int record) const override;

    double LineWidth = 1;
    Qt::PenStyle Style = Qt::SolidLine;
};

// A font of `points` for a painter on any device: the painter's coordinates are drawing
// units, whatever the device's resolution.
QFont reportFont(const QPainter &painter, const QString &family, double points, bool bold);

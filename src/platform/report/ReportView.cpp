/*
 * Splits a memo's text into fixed pieces and bracketed field names, binds those names to the data
 * set's field indexes, then joins the pieces with a record's field texts when drawing. bindFields
 * has to run after setMemo before textFor can give field values; until then each name stays at -1
 * and adds nothing. reportFont scales point sizes so text keeps its size in drawing units on any
 * device.
 */
#include "platform/report/ReportView.h"

#include "platform/report/ReportDataSet.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTextOption>

void TfrMemoView::setMemo(const QString &text)
{
    m_memo = text;
    m_parts.clear();
    // Example: "Sum: [Total] EUR" gives "Sum: " as fixed text, "Total" as an unbound field (-1),
    // and " EUR" as fixed text; a "[" with no "]" after it leaves the rest as fixed text.
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype open = text.indexOf(QLatin1Char('['), pos);
        const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char(']'), open + 1);
        if (open < 0 || close < 0) {
            m_parts.append({text.mid(pos), -2});
            break;
        }
        if (open > pos)
            m_parts.append({text.mid(pos, open - pos), -2});
        m_parts.append({text.mid(open + 1, close - open - 1).trimmed(), -1});
        pos = close + 1;
    }
}

QStringList TfrMemoView::fields() const
{
    QStringList out;
    for (const Part &p : m_parts)
        if (p.field != -2)
            out.append(p.text);
    return out;
}

QString TfrMemoView::bindFields(const ReportDataSet &data)
{
    for (Part &p : m_parts) {
        if (p.field == -2)
            continue;
        p.field = data.fieldIndex(p.text);
        // Stops at the first unknown name, so the fields after it keep the index they had.
        if (p.field < 0)
            return p.text;
    }
    return QString();
}

QString TfrMemoView::textFor(const ReportDataSet *data, int record) const
{
    QString out;
    for (const Part &p : m_parts) {
        if (p.field == -2)
            out += p.text;
        else if (data && record >= 0 && p.field >= 0)
            out += data->fieldText(record, p.field);
    }
    return out;
}

QFont reportFont(const QPainter &painter, const QString &family, double points, bool bold)
{
    QFont font(family);
    // A point is 96/72 drawing units; the painter turns units into device pixels itself.
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : 96;
    // On a 600 dpi printer 9 points becomes 1.44, which the device draws as 12 pixels, that is 12
    // drawing units, the 9 points at 96/72.
    font.setPointSizeF(points * 96.0 / dpi);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void TfrMemoView::paint(QPainter &painter, double x, double y, const ReportDataSet *data, int record) const
{
    const QRectF box(x, y, Width, Height);
    if (Frame) {
        painter.setPen(QPen(Qt::black, FrameWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box);
    }
    const QString text = textFor(data, record);
    if (text.isEmpty())
        return;
    painter.setPen(Qt::black);
    painter.setFont(reportFont(painter, FontName, FontSize, Bold));
    QTextOption option(Alignment);
    option.setWrapMode(WordWrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    const QRectF inner = box.adjusted(kGap, kGap, -kGap, -kGap);
    // The save and restore drop the clip again, so it doesn't reach the objects drawn later.
    painter.save();
    painter.setClipRect(inner, Qt::IntersectClip);
    painter.drawText(inner, text, option);
    painter.restore();
}

void TfrLineView::paint(QPainter &painter, double x, double y, const ReportDataSet *, int) const
{
    QPen pen(Qt::black, LineWidth, Style);
    if (Style != Qt::SolidLine)
        pen.setDashPattern({6, 4});  // in line widths: 6 on, 4 off
    painter.setPen(pen);
    painter.drawLine(QPointF(x, y), QPointF(x + Width, y + Height));
}

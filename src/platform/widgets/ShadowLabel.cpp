/*
 * Paints a plain-text label twice with the style's own text drawing: first in a dark palette
 * shifted by kShadowOffset, then normally on top. Rich and empty texts keep QLabel's painting.
 */
#include "platform/widgets/ShadowLabel.h"

#include <QPainter>
#include <QStyle>

namespace {
const QPoint kShadowOffset(1, 1);
const QColor kShadowColor(64, 64, 64);
}  // namespace

ShadowLabel::ShadowLabel(QWidget *parent) : QLabel(parent) {}

void ShadowLabel::paintEvent(QPaintEvent *event)
{
    if (text().isEmpty() || textFormat() == Qt::RichText) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);  // the frame and, under a style sheet, the background
    // The margins are taken off the contents rect so both copies sit where QLabel itself would
    // place the text.
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int flags =
        int(QStyle::visualAlignment(layoutDirection(), alignment())) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
    QPalette shadow = palette();
    shadow.setColor(foregroundRole(), kShadowColor);
    style()->drawItemText(&painter, area.translated(kShadowOffset), flags, shadow, isEnabled(), text(),
                          foregroundRole());
    style()->drawItemText(&painter, area, flags, palette(), isEnabled(), text(), foregroundRole());
}

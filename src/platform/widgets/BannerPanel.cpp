/*
 * Paints the panel as one rectangle filled with brush, outlined with pen.
 */
#include "platform/widgets/BannerPanel.h"

#include <QPainter>

void BannerPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setBrush(brush);
    p.setPen(pen);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

#include "platform/widgets/ShadowLabel.h"

#include <QGraphicsDropShadowEffect>

namespace {
void addShadow(QLabel *label)
{
    auto *shadow = new QGraphicsDropShadowEffect(label);
    shadow->setBlurRadius(0);
    shadow->setOffset(1.5, 1.5);
    shadow->setColor(QColor(0, 0, 0, 160));
    label->setGraphicsEffect(shadow);
}
} // namespace

ShadowLabel::ShadowLabel(QWidget *parent) : QLabel(parent) { addShadow(this); }

ShadowLabel::ShadowLabel(const QString &text, QWidget *parent) : QLabel(text, parent) { addShadow(this); }

/*
 * Keeps a caption label as a sibling in the edit's parent rather than a child, moving it to sit
 * just above the edit whenever the edit moves, its caption changes or its parent changes, and
 * showing or hiding it with the edit.
 */
#include "platform/widgets/LabeledEdit.h"

#include <QEvent>
#include <QLabel>

namespace {
constexpr int labelSpacing = 1;
}

LabeledEdit::LabeledEdit(QWidget *parent) : QLineEdit(parent), m_label(new QLabel(parent))
{
    m_label->setBuddy(this);
    placeLabel();
}

// m_label is a QPointer, so if the parent has already deleted the label it is null here.
LabeledEdit::~LabeledEdit()
{
    // The label lives in the parent; it goes with the edit.
    delete m_label;
}

QString LabeledEdit::labelCaption() const { return m_label->text(); }

void LabeledEdit::setLabelCaption(const QString &caption)
{
    m_label->setText(caption);
    placeLabel();
}

void LabeledEdit::setVisible(bool visible)
{
    QLineEdit::setVisible(visible);
    // Without a parent the label would become a window of its own.
    m_label->setVisible(visible && m_label->parentWidget());
}

void LabeledEdit::moveEvent(QMoveEvent *event)
{
    QLineEdit::moveEvent(event);
    placeLabel();
}

void LabeledEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::ParentChange) {
        m_label->setParent(parentWidget());
        placeLabel();
        m_label->setVisible(!isHidden() && m_label->parentWidget());
    }
}

bool LabeledEdit::isWindowSwitch(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

void LabeledEdit::placeLabel()
{
    m_label->adjustSize();
    // An edit at y 40 with a 15-pixel label puts the label at y 24.
    m_label->move(x(), y() - m_label->height() - labelSpacing);
}

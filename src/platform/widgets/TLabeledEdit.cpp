/*
 * Gives a QLineEdit a caption label that is a sibling in the same parent rather than a child, kept
 * just above the edit's top-left corner. Each move, caption change and reparent places the label
 * again, and its visibility follows the edit's.
 */
#include "platform/widgets/TLabeledEdit.h"

#include <QEvent>
#include <QLabel>

namespace {
constexpr int labelSpacing = 1;
}

TLabeledEdit::TLabeledEdit(QWidget *parent) : QLineEdit(parent), m_label(new QLabel(parent))
{
    m_label->setBuddy(this);
    placeLabel();
}

TLabeledEdit::~TLabeledEdit()
{
    // The label lives in the parent; it goes with the edit.
    delete m_label;
}

QString TLabeledEdit::labelCaption() const { return m_label->text(); }

void TLabeledEdit::setLabelCaption(const QString &caption)
{
    m_label->setText(caption);
    placeLabel();
}

void TLabeledEdit::setVisible(bool visible)
{
    QLineEdit::setVisible(visible);
    // Without a parent the label would become a window of its own.
    m_label->setVisible(visible && m_label->parentWidget());
}

void TLabeledEdit::moveEvent(QMoveEvent *event)
{
    QLineEdit::moveEvent(event);
    placeLabel();
}

void TLabeledEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::ParentChange) {
        // The label moves into the edit's new parent because it is positioned in the parent's
        // coordinates.
        m_label->setParent(parentWidget());
        placeLabel();
        m_label->setVisible(!isHidden() && m_label->parentWidget());
    }
}

bool TLabeledEdit::isWindowSwitch(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

void TLabeledEdit::placeLabel()
{
    m_label->adjustSize();
    // adjustSize comes first so the height matches the caption, and the label's bottom then sits
    // labelSpacing pixels above the edit.
    m_label->move(x(), y() - m_label->height() - labelSpacing);
}

/*
 * Keeps the text of a number edit in step with the value a subclass holds. Each edit that parses
 * is stored at once through storeText. Gaining the focus swaps in editText, and losing it checks
 * the text, stores it and swaps in displayText. An empty text is tracked in m_empty rather than
 * being a value. A rejected text makes checkText show one message and queue a return of the focus,
 * while m_keepText stops focusInEvent from overwriting that text.
 */
#include "platform/widgets/LabeledNumberEdit.h"

#include "platform/Prompts.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

LabeledNumberEdit::LabeledNumberEdit(QWidget *parent) : LabeledEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, &LabeledNumberEdit::onTextEdited);
}

void LabeledNumberEdit::clearValue()
{
    m_empty = true;
    m_keepText = false;
    refreshText();
}

bool LabeledNumberEdit::isTextValid() const { return text().isEmpty() || isNumber(text()); }

bool LabeledNumberEdit::checkText()
{
    if (isTextValid())
        return true;
    if (!m_reported) {
        m_reported = true;
        dlg::showMessage(QStringLiteral("%1 is not a valid number").arg(text()));
    }
    m_keepText = true;
    // Queued because checkText runs inside focusOutEvent while the focus is still leaving.
    // m_reported stays set until then, so a second check in the meantime shows no message.
    QTimer::singleShot(0, this, [this] {
        m_reported = false;
        setFocus(Qt::OtherFocusReason);
        selectAll();
    });
    return false;
}

void LabeledNumberEdit::valueSet()
{
    m_empty = false;
    m_keepText = false;
    refreshText();
}

void LabeledNumberEdit::refreshText() { setText(m_empty ? QString() : (hasFocus() ? editText() : displayText())); }

void LabeledNumberEdit::onTextEdited(const QString &t)
{
    if (t.isEmpty()) {
        m_empty = true;
    } else if (isNumber(t)) {
        storeText(t);
        m_empty = false;
    }
}

void LabeledNumberEdit::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    if (typed.size() == 1 && typed.at(0).isPrint()) {
        QString insert = typed;
        if (acceptCharacter(typed.at(0), insert))
            this->insert(insert);
        return;
    }
    LabeledEdit::keyPressEvent(event);
}

void LabeledNumberEdit::focusInEvent(QFocusEvent *event)
{
    LabeledEdit::focusInEvent(event);
    if (isWindowSwitch(event->reason()))
        return;
    if (!m_empty && !m_keepText)
        setText(editText());
    m_keepText = false;
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            selectAll();
    });
}

void LabeledNumberEdit::focusOutEvent(QFocusEvent *event)
{
    LabeledEdit::focusOutEvent(event);
    if (isWindowSwitch(event->reason()))
        return;
    const QString t = text();
    if (t.isEmpty()) {
        m_empty = true;
        return;
    }
    if (!checkText())
        return;
    storeText(t);
    m_empty = false;
    setText(displayText());
}

/*
 * Same text and focus handling as LabeledNumberEdit, built on TLabeledEdit: typed text that parses
 * goes straight into the subclass value, the focus switches the text between editText and
 * displayText, and losing the focus validates the text. Focus changes from window activation and
 * popups are passed to the base and otherwise ignored, so switching windows neither validates nor
 * reformats.
 */
#include "platform/widgets/TJLabeledNumberEdit.h"

#include "platform/Prompts.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

TJLabeledNumberEdit::TJLabeledNumberEdit(QWidget *parent) : TLabeledEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, &TJLabeledNumberEdit::onTextEdited);
}

void TJLabeledNumberEdit::clearValue()
{
    m_empty = true;
    m_keepText = false;
    refreshText();
}

bool TJLabeledNumberEdit::isTextValid() const { return text().isEmpty() || isNumber(text()); }

bool TJLabeledNumberEdit::checkText()
{
    if (isTextValid())
        return true;
    if (!m_reported) {
        m_reported = true;
        dlg::showMessage(QStringLiteral("%1 is not a valid number").arg(text()));
    }
    m_keepText = true;
    QTimer::singleShot(0, this, [this] {
        m_reported = false;
        setFocus(Qt::OtherFocusReason);
        selectAll();
    });
    return false;
}

void TJLabeledNumberEdit::valueSet()
{
    m_empty = false;
    m_keepText = false;
    refreshText();
}

void TJLabeledNumberEdit::refreshText() { setText(m_empty ? QString() : (hasFocus() ? editText() : displayText())); }

void TJLabeledNumberEdit::onTextEdited(const QString &t)
{
    // A partial text such as "-" that is not yet a number leaves both the stored value and m_empty
    // unchanged; if it stays, the focus loss rejects it.
    if (t.isEmpty()) {
        m_empty = true;
    } else if (isNumber(t)) {
        storeText(t);
        m_empty = false;
    }
}

void TJLabeledNumberEdit::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    if (typed.size() == 1 && typed.at(0).isPrint()) {
        QString insert = typed;
        if (acceptCharacter(typed.at(0), insert))
            this->insert(insert);
        return;
    }
    TLabeledEdit::keyPressEvent(event);
}

void TJLabeledNumberEdit::focusInEvent(QFocusEvent *event)
{
    TLabeledEdit::focusInEvent(event);
    if (isWindowSwitch(event->reason()))
        return;
    if (!m_empty && !m_keepText)
        setText(editText());
    m_keepText = false;
    // Deferred until after the current event, and skipped if the focus has already moved on by
    // then.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            selectAll();
    });
}

void TJLabeledNumberEdit::focusOutEvent(QFocusEvent *event)
{
    TLabeledEdit::focusOutEvent(event);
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

/*
 * Turns a plain Return or Enter key press on a focused, enabled push button into a click and
 * consumes the event.
 */
#include "platform/widgets/EnterPressesButton.h"

#include <QKeyEvent>
#include <QPushButton>

bool EnterPressesButton::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // Keypad Enter carries the keypad modifier, so only that one is allowed; any other modifier
    // lets the key through.
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto *button = qobject_cast<QPushButton *>(watched);
    // A button that is or may become the default one handles Enter itself.
    if (!button || !button->hasFocus() || !button->isEnabled() || button->autoDefault() || button->isDefault())
        return false;
    button->click();
    return true;
}

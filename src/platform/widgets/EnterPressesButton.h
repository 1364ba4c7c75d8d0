// Enter on a focused push button presses it, as it does on Windows. The program's dialogs
// turn Qt's "auto default" off, because their fields pass Enter on after moving the
// focus and that must not press OK; without this filter only Space would press a
// focused button. Installed on the application, it acts on every window.
#pragma once

#include <QObject>

class EnterPressesButton : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

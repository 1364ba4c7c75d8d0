// Helpers of the dialog tests: typing any text (QTest::keyClicks knows ASCII only) and
// driving the pick-from-list dialog that a search opens modally.
#pragma once

#include "dialogs/TFindObj.h"
#include "platform/widgets/TListFilterEdit.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

// Types text key by key, each key carrying its character.
inline void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        const QChar upper = c.toUpper();
        const auto key = upper.unicode() < 0x80 ? Qt::Key(upper.unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Press, widget, key, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, key, QString(c), Qt::NoModifier);
    }
}

// Acts on the next pick-from-list dialog that opens modally while the test waits:
// records its caption and items, runs the action on it and closes it if the action left
// it open, so that no test hangs on a modal loop.
class FindObjDriver : public QObject
{
public:
    using Action = std::function<void(TFindObj *)>;

    explicit FindObjDriver(Action action = cancel) : m_action(std::move(action))
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, &FindObjDriver::poll);
        m_timer.start();
    }

    bool seen = false;
    QString caption;
    QStringList items;

    // Types the filter text, then Enter in the filter box and Enter in the list.
    static Action choose(const QString &filter)
    {
        return [filter](TFindObj *f) {
            typeText(f->FilterText, filter);
            QTest::keyClick(f->FilterText, Qt::Key_Return);
            QTest::keyClick(f->Lista, Qt::Key_Return);
        };
    }
    static void cancel(TFindObj *f) { f->BitBtn2->click(); }

private:
    void poll()
    {
        auto *f = qobject_cast<TFindObj *>(QApplication::activeModalWidget());
        if (!f || !f->isVisible())
            return;
        m_timer.stop();
        seen = true;
        caption = f->windowTitle();
        for (int i = 0; i < f->Lista->count(); ++i)
            items.append(f->Lista->item(i)->text());
        m_action(f);
        if (f->isVisible())
            f->reject();
    }

    Action m_action;
    QTimer m_timer;
};

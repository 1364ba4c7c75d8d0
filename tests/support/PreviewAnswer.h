// Answers the next print preview window that opens (a modal dialog): notes what it shows,
// may set its pages and copies, then prints from it or closes it.
#pragma once

#include "printing/TPrintPreview.h"

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <optional>

struct PreviewAnswer
{
    bool print = true;  // click "Štampaj"; otherwise close the window
    std::optional<QString> pages;  // typed into "Zadate stranice:"
    std::optional<int> copies;  // set in "Broj kopija:"
    QString grabTo;  // saves the window as shown to this PNG

    // What the window showed.
    bool seen = false;
    QString title, pagesShown;
    int copiesShown = 0, zoomShown = 0, preparedPages = 0;
    QSize size;

    PreviewAnswer() = default;
    PreviewAnswer(const PreviewAnswer &) = delete;
    PreviewAnswer &operator=(const PreviewAnswer &) = delete;
    ~PreviewAnswer() { delete m_timer; }

    // Arms the answer for the next preview window; call before the print starts. An
    // answer that no window took is dropped with the object.
    void arm()
    {
        delete m_timer;
        auto *timer = m_timer = new QTimer;
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, [this, timer] {
            auto *w = qobject_cast<TPrintPreview *>(QApplication::activeModalWidget());
            if (!w || !w->isVisible())
                return;
            timer->stop();
            seen = true;
            title = w->windowTitle();
            pagesShown = w->PageNumber->text();
            copiesShown = w->Copies->value();
            zoomShown = w->TrackBar1->value();
            size = w->size();
            if (!grabTo.isEmpty())
                w->grab().save(grabTo);
            if (pages) {
                w->PageNumber->clear();
                QTest::keyClicks(w->PageNumber, *pages);
            }
            if (copies)
                w->Copies->setValue(*copies);
            if (print)
                QTest::mouseClick(w->bip, Qt::LeftButton);
            else
                w->close();
        });
        timer->start();
    }

private:
    QTimer *m_timer = nullptr;
};

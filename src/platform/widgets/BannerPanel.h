// The banner across the top of the main window: a filled rectangle with an outline.
#pragma once

#include <QColor>
#include <QWidget>

class BannerPanel : public QWidget
{
    Q_OBJECT
public:
    explicit BannerPanel(QWidget *parent = nullptr) : QWidget(parent) {}
    QColor brush{86, 141, 3};
    QColor pen{0, 64, 128};

protected:
    void paintEvent(QPaintEvent *event) override;
};

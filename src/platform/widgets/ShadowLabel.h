// A label whose text is drawn raised: a dark copy of the text one pixel down and to the
// right, and the text over it.
#pragma once

#include <QLabel>

class ShadowLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ShadowLabel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

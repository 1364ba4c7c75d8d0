// The print preview window "Pregled štampe": the prepared pages of a report, the pages
// and copies to print, the zoom, and the button that closes it to print.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class TfrPreview;

class TPrintPreview : public QDialog
{
    Q_OBJECT
public:
    explicit TPrintPreview(QWidget *parent = nullptr);

    QLineEdit *PageNumber;  // pages to print, "1-3"
    QSpinBox *Copies;  // 1 to 1000
    QSlider *TrackBar1;  // zoom in percent, 25 to 500 in steps of 25
    QLabel *Label4;  // the zoom as text
    QPushButton *bip;  // "Štampaj"
    TfrPreview *frPreview1;

    void FormShow();
    void TrackBar1Change();
    void frPreview1Resize();
    void bipClick();

protected:
    void showEvent(QShowEvent *event) override;
};

/*
 * Builds the print preview dialog: a top bar with the page range, copy count, zoom slider with its
 * percent label and the print button, and the report view filling the rest. Moving the slider
 * snaps it to steps of 25 and zooms the view, and a resize of the view applies the slider's zoom
 * again. The print button only accepts the dialog, after which the caller reads PageNumber and
 * Copies.
 */
#include "printing/TPrintPreview.h"

#include "platform/report/TfrPreview.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
constexpr int kZoomStep = 25;
}

TPrintPreview::TPrintPreview(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TPrintPreview"));
    setWindowTitle(QStringLiteral("Pregled štampe"));
    setFixedSize(896, 662);

    auto *Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(40);
    Panel1->setFrameShape(QFrame::StyledPanel);
    auto *Label1 = new QLabel(QStringLiteral("Zadate stranice:"), Panel1);
    PageNumber = new QLineEdit(QStringLiteral("1-1"), Panel1);
    PageNumber->setObjectName(QStringLiteral("PageNumber"));
    PageNumber->setFixedWidth(110);
    auto *Label2 = new QLabel(QStringLiteral("Broj kopija:"), Panel1);
    Copies = new QSpinBox(Panel1);
    Copies->setObjectName(QStringLiteral("Copies"));
    // The range also clamps the count the caller sets, so 0 shows as 1 and 5000 as 1000.
    Copies->setRange(1, 1000);
    Copies->setValue(1);
    auto *Label3 = new QLabel(QStringLiteral("Zumiranje:"), Panel1);
    TrackBar1 = new QSlider(Qt::Horizontal, Panel1);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    // Zoom runs from 25 to 500 percent in steps of 25.
    TrackBar1->setRange(25, 500);
    TrackBar1->setSingleStep(kZoomStep);
    TrackBar1->setPageStep(kZoomStep);
    TrackBar1->setTickInterval(kZoomStep);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setValue(100);
    TrackBar1->setFixedWidth(220);
    Label4 = new QLabel(QStringLiteral("100%"), Panel1);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setStyleSheet(QStringLiteral("color: purple;"));
    Label4->setMinimumWidth(40);
    bip = new QPushButton(QStringLiteral("Štampaj"), Panel1);
    bip->setObjectName(QStringLiteral("bip"));
    // Not auto-default, so pressing Enter in the page field does not print.
    bip->setAutoDefault(false);

    auto *bar = new QHBoxLayout(Panel1);
    bar->setContentsMargins(8, 4, 8, 4);
    for (QWidget *w : {static_cast<QWidget *>(Label1), static_cast<QWidget *>(PageNumber)})
        bar->addWidget(w);
    bar->addSpacing(12);
    bar->addWidget(Label2);
    bar->addWidget(Copies);
    bar->addSpacing(12);
    bar->addWidget(Label3);
    bar->addWidget(TrackBar1);
    bar->addWidget(Label4);
    bar->addStretch();
    bar->addWidget(bip);

    frPreview1 = new TfrPreview(this);
    frPreview1->setObjectName(QStringLiteral("frPreview1"));
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(Panel1);
    page->addWidget(frPreview1, 1);

    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
    connect(frPreview1, &TfrPreview::resized, this, [this] { frPreview1Resize(); });
    connect(bip, &QPushButton::clicked, this, [this] { bipClick(); });
}

void TPrintPreview::showEvent(QShowEvent *event)
{
    // The dialog is centred in the primary screen's free area each time it is shown.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
    // Every showing starts again at 100%.
    FormShow();
}

void TPrintPreview::FormShow() { TrackBar1->setValue(100); }

void TPrintPreview::TrackBar1Change()
{
    // The bar stops only on whole steps.
    const int position = TrackBar1->value();
    // Rounds to the nearest step: 60 gives (60 + 12) / 25 * 25 = 50, and 63 gives 75. setValue
    // emits valueChanged again, and that second call, with the snapped value, applies the zoom.
    const int stepped = (position + kZoomStep / 2) / kZoomStep * kZoomStep;
    if (stepped != position) {
        TrackBar1->setValue(stepped);
        return;
    }
    frPreview1->setZoom(position);
    Label4->setText(QString::number(position) + QLatin1Char('%'));
    // The viewport is repainted so the new zoom shows at once.
    frPreview1->viewport()->update();
}

void TPrintPreview::frPreview1Resize()
{
    // The view's zoom is set from the slider again after a resize.
    frPreview1->setZoom(TrackBar1->value());
    frPreview1->viewport()->update();
}

// Accepting makes exec() return Accepted, which the report code takes as the order to print.
void TPrintPreview::bipClick() { accept(); }

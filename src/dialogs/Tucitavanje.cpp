#include "dialogs/Tucitavanje.h"

#include "ui_Tucitavanje.h"

#include <QApplication>
#include <QCloseEvent>

Tucitavanje *ucitavanje = nullptr;

Tucitavanje::Tucitavanje(QWidget *mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      ui(std::make_unique<Ui::Tucitavanje>())
{
    ui->setupUi(this);
    setFixedSize(320, 62);
}

Tucitavanje::~Tucitavanje()
{
    if (m_cursorSet)
        QApplication::restoreOverrideCursor();
}

void Tucitavanje::showEvent(QShowEvent *event)
{
    if (QWidget *owner = parentWidget())
        move(owner->geometry().center() - rect().center());
    if (!m_cursorSet) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_cursorSet = true;
    }
    QWidget::showEvent(event);
}

void Tucitavanje::closeEvent(QCloseEvent *event)
{
    if (m_cursorSet) {
        QApplication::restoreOverrideCursor();
        m_cursorSet = false;
    }
    QWidget::closeEvent(event);
}

Cekanje::Cekanje()
{
    if (ucitavanje) {
        ucitavanje->show();
        ucitavanje->repaint();
    }
}

Cekanje::~Cekanje()
{
    if (ucitavanje)
        ucitavanje->close();
}

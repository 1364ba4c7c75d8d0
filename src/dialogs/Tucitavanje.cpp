#include "dialogs/Tucitavanje.h"

#include "ui_Tucitavanje.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QWindow>

namespace {
// How long the window is waited for to come on the screen before the work starts anyway.
constexpr int kNajduzeCekanjeMs = 500;
}  // namespace

Tucitavanje::Tucitavanje(QWidget *mainWindow)
    // A tool window's sizeable frame without a caption and title-bar buttons.
    : QWidget(mainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint),
      ui(std::make_unique<Ui::Tucitavanje>())
{
    ui->setupUi(this);
    resize(320, 62);
}

void Tucitavanje::prikazi()
{
    show();
    // A window just shown is put on the screen by the window system later, and the work
    // that follows handles no events: wait here until the window is on the screen (or a
    // short while at most), letting through no click or key of the user meanwhile.
    QWindow *prozor = windowHandle();
    QTimer granica;
    granica.setSingleShot(true);
    granica.start(kNajduzeCekanjeMs);
    while (prozor && !prozor->isExposed() && granica.isActive())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    repaint();
}

Tucitavanje::~Tucitavanje()
{
    if (m_cursorSet)
        QApplication::restoreOverrideCursor();
}

void Tucitavanje::showEvent(QShowEvent *event)
{
    if (QWidget *owner = parentWidget()) {
        QRect mesto(QPoint(0, 0), size());  // the client area, whatever the frame
        mesto.moveCenter(owner->geometry().center());
        setGeometry(mesto);
    }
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

PleaseWait::PleaseWait(Tucitavanje *prozor) : m_prozor(prozor)
{
    if (m_prozor)
        m_prozor->prikazi();
}

PleaseWait::~PleaseWait()
{
    if (m_prozor)
        m_prozor->close();
}

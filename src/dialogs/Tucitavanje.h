// The please-wait window shown around long work on the user-interface thread.
#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class Tucitavanje;
}

class Tucitavanje : public QWidget
{
    Q_OBJECT
public:
    explicit Tucitavanje(QWidget *mainWindow);
    ~Tucitavanje() override;

    // Shows the window and returns once it is on the screen and drawn.
    void prikazi();

protected:
    void showEvent(QShowEvent *event) override;  // hourglass cursor
    void closeEvent(QCloseEvent *event) override;  // default cursor again

private:
    std::unique_ptr<Ui::Tucitavanje> ui;
    bool m_cursorSet = false;
};

// Shows the please-wait window, drawn, before the work of the scope starts; closes it when
// the scope ends, also when the work ends with an error. Without a window it does nothing.
class PleaseWait
{
public:
    explicit PleaseWait(Tucitavanje *prozor);
    ~PleaseWait();
    PleaseWait(const PleaseWait &) = delete;
    PleaseWait &operator=(const PleaseWait &) = delete;

private:
    Tucitavanje *m_prozor;
};

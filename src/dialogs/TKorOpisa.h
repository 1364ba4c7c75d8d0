// The purpose correction of the selected orders: three purpose lines, all empty when it
// opens. OK needs at least one line that is not empty (a line of blanks counts); Close
// and Escape close it with kZatvoren.
#pragma once

#include <QDialog>
#include <memory>

class QLineEdit;
class QPushButton;

namespace Ui {
class KorOpisa;
}

class TKorOpisa : public QDialog
{
    Q_OBJECT
public:
    // The result of Close and Escape.
    static constexpr int kZatvoren = 11;

    explicit TKorOpisa(QWidget *parent = nullptr);
    ~TKorOpisa() override;

    // The form's controls.
    QLineEdit *sv1;
    QLineEdit *sv2;
    QLineEdit *sv3;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;

    // The check, then OK.
    void BitBtn1Click();
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Enter and Down move to the next control, Up to the previous one; the key goes on.
    void sv1KeyDown(int key);

    std::unique_ptr<Ui::KorOpisa> ui;
};

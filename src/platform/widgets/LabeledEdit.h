// A single-line edit that carries its own caption label, placed just above it in the
// same parent; the label follows the edit when it moves, shows and hides.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

class LabeledEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QString labelCaption READ labelCaption WRITE setLabelCaption)
public:
    explicit LabeledEdit(QWidget *parent = nullptr);
    ~LabeledEdit() override;

    QLabel *editLabel() const { return m_label; }
    QString labelCaption() const;
    void setLabelCaption(const QString &caption);

    void setVisible(bool visible) override;

    // Focus changes that come from another window opening or closing, not from the user
    // moving between fields.
    static bool isWindowSwitch(Qt::FocusReason reason);

protected:
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void placeLabel();

    QPointer<QLabel> m_label;
};

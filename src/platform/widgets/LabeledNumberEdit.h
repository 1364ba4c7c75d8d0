// The common part of the labeled number edits: a value or nothing (empty), a plain
// editing text while the edit has the focus and a formatted one otherwise, a key filter,
// and the check of the typed text when the focus leaves.
#pragma once

#include "platform/widgets/LabeledEdit.h"

class LabeledNumberEdit : public LabeledEdit
{
    Q_OBJECT
public:
    explicit LabeledNumberEdit(QWidget *parent = nullptr);

    // True only after the text was cleared (or clearValue was called).
    bool isEmpty() const { return m_empty; }
    void clearValue();
    // False while the text is neither empty nor a number of this edit.
    bool isTextValid() const;
    // isTextValid(); when false, also says "%s is not a valid number" (once for a text
    // that the loss of the focus has just reported) and takes the focus back, keeping the
    // text as typed.
    bool checkText();

protected:
    // Whether a typed text is a number of this kind, and taking such a text as the value.
    virtual bool isNumber(const QString &text) const = 0;
    virtual void storeText(const QString &text) = 0;
    // The value as shown without the focus, and while editing.
    virtual QString displayText() const = 0;
    virtual QString editText() const = 0;
    // Whether a typed character may go in; it may be replaced by another text.
    virtual bool acceptCharacter(QChar c, QString &insert) const = 0;
    // The value changed in code.
    void valueSet();

    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void onTextEdited(const QString &text);
    void refreshText();

    bool m_empty = false;
    bool m_reported = false;  // the message for the text has just been shown
    bool m_keepText = false;  // a text that is no number stays when the focus comes back
};

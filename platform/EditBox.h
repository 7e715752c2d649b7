#pragma once
#include <QLineEdit>

// An edit box that reports key-down, key-up, getting the focus and losing it,
// as the windows' handlers expect. textChanged() is the change event (also
// raised when the program sets the text).
class EditBox : public QLineEdit
{
    Q_OBJECT
public:
    EditBox(QWidget *parent, const QString &objectName, const QRect &geometry);

    // A text the program puts in (a card's name, a criterion) is shown from
    // its first character: the cursor goes to the start, not after the last
    // character where QLineEdit leaves it. Typing moves it as usual.
    void setText(const QString &text);

signals:
    void keyDown(int key);
    void keyUp(int key);
    void entered();
    void exited();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

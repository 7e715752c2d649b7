/*
 * Turns QLineEdit's key and focus events into the signals the window handlers connect to.
 */
#include "platform/EditBox.h"

#include <QKeyEvent>

EditBox::EditBox(QWidget *parent, const QString &objectName, const QRect &geometry)
    : QLineEdit(parent)
{
    setObjectName(objectName);
    setGeometry(geometry);
}

void EditBox::setText(const QString &text)
{
    QLineEdit::setText(text);
    setCursorPosition(0);
}

void EditBox::keyPressEvent(QKeyEvent *event)
{
    // keyDown fires before the box processes the key, so a connected handler still sees the text
    // as it was before that key.
    emit keyDown(event->key());
    QLineEdit::keyPressEvent(event);
}

void EditBox::keyReleaseEvent(QKeyEvent *event)
{
    QLineEdit::keyReleaseEvent(event);
    emit keyUp(event->key());
}

void EditBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    emit entered();
}

void EditBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    emit exited();
}

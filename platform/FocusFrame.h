#pragma once
#include "platform/Shape.h"

// The yellow frame that stands behind an edit box while it has the focus:
// filled yellow, with a stroke that fades from yellow at the top to white at
// the bottom. Hidden until its box gets the focus (see FocusChain).
class FocusFrame : public Shape
{
    Q_OBJECT
public:
    FocusFrame(QWidget *parent, const QString &objectName, const QRect &geometry);

protected:
    void paintEvent(QPaintEvent *event) override;
};

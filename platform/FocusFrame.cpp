/*
 * Paints the focus frame and starts it hidden, leaving its showing to the focus chain.
 */
#include "platform/FocusFrame.h"

#include <QLinearGradient>
#include <QPainter>

FocusFrame::FocusFrame(QWidget *parent, const QString &objectName, const QRect &geometry)
    : Shape(parent, objectName, geometry, Qt::yellow)
{
    hide();
}

void FocusFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QLinearGradient stroke(0, 0, 0, height());
    stroke.setColorAt(0, Qt::yellow);
    stroke.setColorAt(1, Qt::white);
    p.setBrush(fill());
    p.setPen(QPen(QBrush(stroke), 1));
    // The half-pixel inset keeps the one-pixel stroke wholly inside the widget.
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

/*
 * Paints a rectangle widget with a solid fill or a top-to-bottom gradient and an optional border,
 * and reports each mouse move as mouseMoved. Each setter stores its colours and asks for a
 * repaint.
 */
#include "platform/Shape.h"

#include <QLinearGradient>
#include <QPainter>

Shape::Shape(QWidget *parent, const QString &objectName, const QRect &geometry, const QColor &fill,
             const QColor &border)
    : QWidget(parent), m_fill(fill), m_border(border)
{
    setObjectName(objectName);
    setGeometry(geometry);
    setMouseTracking(true);
}

void Shape::setGradient(const QColor &top, const QColor &bottom)
{
    m_fill = top;
    m_gradientBottom = bottom;
    update();
}

void Shape::setBorder(const QColor &color, qreal width)
{
    m_border = color;
    m_borderWidth = width;
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The pen is drawn centred on the outline, so the rectangle is inset by half its width to keep
    // the border inside. A width of 2 insets it by 1 on each side.
    const qreal half = m_border.isValid() ? m_borderWidth / 2 : 0;
    const QRectF r = QRectF(rect()).adjusted(half, half, -half, -half);
    // An invalid bottom colour, the default, means a solid fill.
    if (m_gradientBottom.isValid()) {
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, m_fill);
        g.setColorAt(1, m_gradientBottom);
        p.setBrush(g);
    } else {
        p.setBrush(m_fill);
    }
    if (m_border.isValid())
        p.setPen(QPen(m_border, m_borderWidth));
    else
        p.setPen(Qt::NoPen);
    p.drawRect(r);
}

void Shape::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMoved();
    QWidget::mouseMoveEvent(event);
}

/*
 * Declares Shape, a rectangle widget whose fill, gradient bottom and border are QColors. An
 * invalid colour means no gradient or no border, and the widget tells of mouse moves through
 * mouseMoved.
 */
#pragma once
#include <QColor>
#include <QWidget>

// A rectangle control: solid fill or vertical gradient, optional border.
class Shape : public QWidget
{
    Q_OBJECT
public:
    Shape(QWidget *parent, const QString &objectName, const QRect &geometry, const QColor &fill,
          const QColor &border = QColor());

    void setGradient(const QColor &top, const QColor &bottom);
    void setBorder(const QColor &color, qreal width = 1.0);
    QColor fill() const { return m_fill; }

signals:
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QColor m_fill;
    QColor m_gradientBottom;
    QColor m_border;
    qreal m_borderWidth = 1.0;
};

/*
 * Draws the label tag once, on the first call, and returns that same image on every later call.
 */
#include "reports/templates/LabelOutline.h"

#include <QPainter>
#include <QPolygon>

const QImage &LabelOutline::image()
{
    // A function-local static is built only once, even with concurrent first calls.
    static const QImage outline = [] {
        QImage img(337, 441, QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::black, 0)); // cosmetic: exactly one pixel
        p.setBrush(Qt::NoBrush);
        // Corners at 336 and 440 keep the 1-pixel outline inside the 337 × 441 image; the top edge
        // runs from x 102 to 234 and slants down to y 48 on both sides.
        const QPolygon tag({QPoint(102, 0), QPoint(234, 0), QPoint(336, 48), QPoint(336, 440), QPoint(0, 440),
                            QPoint(0, 48)});
        p.drawPolygon(tag);
        return img;
    }();
    return outline;
}

#pragma once
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>

// Picture helpers: loading and saving by extension, our artwork, fitting and stretching.
namespace Images {

// Loads a picture file; false when the file is missing, unreadable or not a picture.
bool load(const QString &path, QImage &out);
// Saves by the name's extension (".jpg" selects JPEG); false on any failure.
bool save(const QImage &image, const QString &path);

// One of our SVG pictures (":/assets/NAME.svg") rendered at the given size.
QImage artwork(const QString &name, const QSize &size);

// Where a picture lands in a box: scaled by one factor to the largest size
// that fits, and centred. An empty picture lands as a point at the centre.
QRectF fitRect(const QSizeF &picture, const QRectF &box);
// The same in whole pixels, for widgets.
inline QRect fitRect(const QSize &picture, const QRect &box)
{
    return fitRect(QSizeF(picture), QRectF(box)).toRect();
}

// A new picture of the given size holding the whole source stretched
// independently in both directions, smooth, on a transparent clear.
QImage resizeBitmap(const QImage &source, int width, int height);

} // namespace Images

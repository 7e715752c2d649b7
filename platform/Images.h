#pragma once
#include <QImage>
#include <QRect>
#include <QString>

// Picture helpers: loading and saving by extension, our artwork, fitting and stretching.
namespace Images {

// Loads a picture file; false when the file is missing, unreadable or not a picture.
bool load(const QString &path, QImage &out);
// Saves by the name's extension (".jpg" selects JPEG); false on any failure.
bool save(const QImage &image, const QString &path);

// One of our SVG pictures (":/assets/NAME.svg") rendered at the given size.
QImage artwork(const QString &name, const QSize &size);

// The largest rectangle of the picture's proportions that fits the box, centred.
QRect fitRect(const QSize &picture, const QRect &box);

// A new picture of the given size holding the whole source stretched
// independently in both directions, smooth, on a transparent clear.
QImage resizeBitmap(const QImage &source, int width, int height);

} // namespace Images

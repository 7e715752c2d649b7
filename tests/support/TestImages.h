#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QtEndian>
#include <QtGlobal>

// Pictures for the tests, and how far two pictures are apart.

inline QImage solid(int w, int h, const QColor &c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// The picture as a 32-bit bitmap file that keeps its transparency (a version 4
// header with an alpha mask, as image editors write it; Qt's own writer drops
// the alpha).
inline QByteArray bitmapWithAlpha(const QImage &picture)
{
    const QImage img = picture.convertToFormat(QImage::Format_ARGB32);
    const quint32 header = 14 + 108, pixels = quint32(img.width() * img.height() * 4);
    QByteArray out(header, '\0');
    auto put = [&out](int at, quint32 v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    out[0] = 'B';
    out[1] = 'M';
    put(2, header + pixels, 4);
    put(10, header, 4);
    put(14, 108, 4);                // header size
    put(18, quint32(img.width()), 4);
    put(22, quint32(img.height()), 4); // rows bottom up
    put(26, 1, 2);                  // planes
    put(28, 32, 2);                 // bits per pixel
    put(30, 3, 4);                  // bit fields
    put(34, pixels, 4);
    put(38, 2835, 4);
    put(42, 2835, 4);
    put(54, 0x00FF0000, 4);         // red, green, blue and alpha masks
    put(58, 0x0000FF00, 4);
    put(62, 0x000000FF, 4);
    put(66, 0xFF000000, 4);
    put(70, 0x73524742, 4);         // sRGB
    for (int y = img.height() - 1; y >= 0; --y) {
        const auto *row = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const quint32 le = qToLittleEndian(quint32(row[x]));
            out.append(reinterpret_cast<const char *>(&le), 4);
        }
    }
    return out;
}

// A picture as JPEG keeps it: transparency flattened onto white.
inline QImage onWhite(const QImage &img)
{
    QImage out(img.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter(&out).drawImage(0, 0, img);
    return out;
}

// Whether two colours are within `tolerance` on every channel (JPEG and
// smoothing move colours a little).
inline bool near(const QColor &a, const QColor &b, int tolerance = 40)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

// Mean difference per colour channel, 0 to 255; 255 when the sizes differ.
inline qreal meanAbsDiff(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size())
        return 255;
    qint64 sum = 0;
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i) {
            const QRgb p = x.pixel(i, j), q = y.pixel(i, j);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    return qreal(sum) / (3.0 * x.width() * x.height());
}

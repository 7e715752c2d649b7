#include "platform/Images.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <algorithm>

namespace {

// Reads a file for the image reader and notes when the decoder asks for bytes
// past the end: the decoders fill a truncated file with grey instead of failing.
class TruncationGuard : public QIODevice
{
public:
    explicit TruncationGuard(const QString &path) : m_file(path) {}
    bool open(OpenMode mode) override
    {
        return m_file.open(QIODevice::ReadOnly) && QIODevice::open(mode | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return false; }
    qint64 size() const override { return m_file.size(); }
    bool seek(qint64 pos) override { return QIODevice::seek(pos) && m_file.seek(pos); }
    bool ranOut() const { return m_ranOut; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = m_file.read(data, maxSize);
        if (maxSize > 0 && n == 0)
            m_ranOut = true;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QFile m_file;
    bool m_ranOut = false;
};

// The bitmap reader reads whatever rows are there: check the size its header declares.
bool bitmapShorterThanDeclared(QIODevice &device)
{
    const QByteArray head = device.peek(6);
    if (head.size() < 6 || !head.startsWith("BM"))
        return false;
    const auto *b = reinterpret_cast<const uchar *>(head.constData());
    const quint32 declared = b[2] | (b[3] << 8) | (b[4] << 16) | (quint32(b[5]) << 24);
    return declared != 0 && device.size() < qint64(declared);
}

// Qt reads an indexed pixel's colour from the table without a bounds check,
// and a damaged file can hold pixel values beyond its palette: give every
// possible value a colour (black, or the grey ramp Qt assumes for no table).
QImage withFullColorTable(const QImage &image)
{
    int full = 0;
    switch (image.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        full = 2;
        break;
    case QImage::Format_Indexed8:
        full = 256;
        break;
    default:
        return image;
    }
    QList<QRgb> table = image.colorTable();
    if (table.size() >= full)
        return image;
    const bool grey = table.isEmpty();
    for (int i = int(table.size()); i < full; ++i) {
        const int level = grey ? i * 255 / (full - 1) : 0;
        table.append(qRgb(level, level, level));
    }
    QImage safe = image;
    safe.setColorTable(table);
    return safe;
}

} // namespace

namespace Images {

bool load(const QString &path, QImage &out)
{
    TruncationGuard device(path);
    if (!device.open(QIODevice::ReadOnly) || bitmapShorterThanDeclared(device))
        return false;
    QImageReader reader(&device, QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoTransform(false);
    // Guards against pictures whose header claims an absurd size.
    reader.setAllocationLimit(512);
    QImage img = reader.read();
    if (img.isNull() || device.ranOut())
        return false;
    out = withFullColorTable(img);
    return true;
}

bool save(const QImage &image, const QString &path)
{
    if (image.isNull())
        return false;
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    const QImage safe = withFullColorTable(image);
    QImage toWrite = safe;
    // JPEG has no alpha: flatten transparency onto white rather than black.
    if ((format == "jpg" || format == "jpeg") && safe.hasAlphaChannel()) {
        toWrite = QImage(safe.size(), QImage::Format_RGB32);
        toWrite.fill(Qt::white);
        QPainter p(&toWrite);
        p.drawImage(0, 0, safe);
    }
    QSaveFile file(path);
    // A folder that may not be written can still hold a photo file that may:
    // overwrite it in place, as a plain write would.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, format.isEmpty() ? QByteArray("jpg") : format);
    if (!writer.write(toWrite)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QImage artwork(const QString &name, const QSize &size)
{
    // Each picture is drawn once per size and shared by every box that shows
    // it, whatever the name it goes by: start-up creates many windows that
    // show the same artwork.
    static QHash<QByteArray, QImage> drawn;
    QFile file(QStringLiteral(":/assets/%1.svg").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray svg = file.readAll();
    const QByteArray key = svg + '@' + QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height());
    const auto found = drawn.constFind(key);
    if (found != drawn.constEnd())
        return *found;

    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    const QSize s = size.isValid() ? size : renderer.defaultSize();
    QImage img(s, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.render(&p, QRectF(0, 0, s.width(), s.height()));
    p.end();
    drawn.insert(key, img);
    return img;
}

QRectF fitRect(const QSizeF &picture, const QRectF &box)
{
    if (picture.isEmpty())
        return QRectF(box.center(), QSizeF(0.0, 0.0));
    const double k = std::min(box.width() / picture.width(), box.height() / picture.height());
    const QSizeF size(picture.width() * k, picture.height() * k);
    return QRectF(box.left() + (box.width() - size.width()) / 2.0, box.top() + (box.height() - size.height()) / 2.0,
                  size.width(), size.height());
}

QImage resizeBitmap(const QImage &source, int width, int height)
{
    QImage out(width, height, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p;
    if (!p.begin(&out))
        return out;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setOpacity(1.0);
    if (!source.isNull())
        p.drawImage(QRectF(0, 0, width, height), withFullColorTable(source), QRectF(0, 0, source.width(), source.height()));
    p.end();
    return out;
}

} // namespace Images

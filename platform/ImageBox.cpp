#include "platform/ImageBox.h"

#include "platform/Images.h"

#include <QMouseEvent>
#include <QPainter>

ImageBox::ImageBox(QWidget *parent, const QString &objectName, const QRect &geometry, Mode mode)
    : QWidget(parent), m_mode(mode)
{
    setObjectName(objectName);
    setGeometry(geometry);
    setMouseTracking(true);
}

void ImageBox::setBitmap(const QImage &image)
{
    m_image = image.copy();
    update();
}

bool ImageBox::loadArtwork(const QString &name, const QSize &size)
{
    const QImage img = Images::artwork(name, size.isValid() ? size : this->size());
    if (img.isNull())
        return false;
    // Artwork is drawn once and never changed: every box showing it shares
    // the pixels until one of them is given a picture of its own.
    m_image = img;
    update();
    return true;
}

bool ImageBox::loadFromFile(const QString &path)
{
    QImage img;
    if (!Images::load(path, img))
        return false;
    setBitmap(img);
    return true;
}

void ImageBox::setClickable(bool on)
{
    m_clickable = on;
    setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void ImageBox::paintEvent(QPaintEvent *)
{
    if (m_image.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_mode == Mode::Fit) {
        p.drawImage(Images::fitRect(m_image.size(), rect()), m_image);
    } else {
        // At its own pixel size, centred in the box.
        const QSize s = m_image.size() / m_image.devicePixelRatio();
        p.drawImage(QRect(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s), m_image);
    }
}

void ImageBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QWidget::mousePressEvent(event);
}

void ImageBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    if (m_clickable && wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    else
        QWidget::mouseReleaseEvent(event);
}

void ImageBox::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMoved();
    // A move over a picture is the picture's alone: passed on, the window
    // underneath would clear the hint the picture has just shown.
    event->accept();
}

#pragma once
#include <QImage>
#include <QWidget>

// An image control. Its picture is always its own copy; it is drawn either at
// its own pixel size (pictures used as buttons and decorations) or fitted into
// the box with its proportions kept (photos). Clickable images show the hand
// cursor and emit clicked().
class ImageBox : public QWidget
{
    Q_OBJECT
public:
    enum class Mode { Original, Fit };

    ImageBox(QWidget *parent, const QString &objectName, const QRect &geometry, Mode mode = Mode::Original);

    void setBitmap(const QImage &image);
    QImage bitmap() const { return m_image; }
    bool isEmpty() const { return m_image.isNull(); }
    // Copies the picture of another image control (always a copy).
    void assign(const ImageBox &other) { setBitmap(other.bitmap()); }

    // Loads one of our SVG pictures (":/assets/NAME.svg") rendered at the given pixel size.
    bool loadArtwork(const QString &name, const QSize &size = {});
    // Loads a picture file; false (and the picture unchanged) when it cannot be read.
    bool loadFromFile(const QString &path);

    void setClickable(bool on);

signals:
    void clicked();
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QImage m_image;
    const Mode m_mode;
    bool m_clickable = false;
    bool m_pressed = false;
};

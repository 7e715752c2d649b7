#include "app/PasswordHeader.h"

#include "platform/ImageBox.h"
#include "platform/Shape.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

// Shape has no gradient stroke of its own; the frame paints one.
class FocusFrame : public Shape
{
public:
    FocusFrame(QWidget *parent, const QString &name, const QRect &geometry)
        : Shape(parent, name, geometry, Qt::yellow)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QLinearGradient stroke(0, 0, 0, height());
        stroke.setColorAt(0, Qt::yellow);
        stroke.setColorAt(1, Qt::white);
        p.setBrush(fill());
        p.setPen(QPen(QBrush(stroke), 1));
        p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
};

} // namespace

namespace PasswordHeader {

void build(QWidget *pan, const QString &artworkPrefix, const QRect &title)
{
    auto *sfondo = new Shape(pan, QStringLiteral("shpSfondo"), QRect(8, 8, 393, 273), Qt::white);
    sfondo->setGradient(QColor(0xBE, 0x9C, 0x9C), Qt::white);
    new Shape(pan, QStringLiteral("shpTitolo"), QRect(16, 16, 377, 81), Qt::white);
    auto *logo = new ImageBox(pan, QStringLiteral("imgLogo"), QRect(24, 24, 60, 63));
    logo->loadArtwork(artworkPrefix + QStringLiteral("_imgLogo"));
    auto *titolo = new ImageBox(pan, QStringLiteral("imgTitolo"), title);
    titolo->loadArtwork(artworkPrefix + QStringLiteral("_imgTitolo"));
}

Shape *focusFrame(QWidget *pan, const QString &name, const QRect &geometry)
{
    Shape *frame = new FocusFrame(pan, name, geometry);
    frame->hide();
    return frame;
}

} // namespace PasswordHeader

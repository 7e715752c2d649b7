#include "app/PasswordHeader.h"

#include "platform/ImageBox.h"
#include "platform/Shape.h"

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

} // namespace PasswordHeader

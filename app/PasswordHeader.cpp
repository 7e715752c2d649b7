/*
 * Lays out the header common to both password windows on the given container, taking each
 * picture's artwork name from the prefix plus a fixed suffix.
 */
#include "app/PasswordHeader.h"

#include "platform/Controls.h"
#include "platform/Shape.h"

namespace PasswordHeader {

void build(QWidget *pan, const QString &artworkPrefix, const QRect &title)
{
    // Created first, so the later title box and pictures stack above it.
    auto *sfondo = new Shape(pan, QStringLiteral("shpSfondo"), QRect(8, 8, 393, 273), Qt::white);
    sfondo->setGradient(QColor(0xBE, 0x9C, 0x9C), Qt::white);
    new Shape(pan, QStringLiteral("shpTitolo"), QRect(16, 16, 377, 81), Qt::white);
    Controls::picture(pan, QStringLiteral("imgLogo"), QRect(24, 24, 60, 63),
                      artworkPrefix + QStringLiteral("_imgLogo"));
    Controls::picture(pan, QStringLiteral("imgTitolo"), title, artworkPrefix + QStringLiteral("_imgTitolo"));
}

} // namespace PasswordHeader

#pragma once
#include <QRect>
#include <QString>

class QWidget;

// The shared top of the login and change-password windows: the rose gradient
// background, the white title box, the logo and the title lettering.
namespace PasswordHeader {
void build(QWidget *pan, const QString &artworkPrefix, const QRect &title);
}

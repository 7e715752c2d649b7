#pragma once
#include <QRect>
#include <QString>

class QWidget;
class Shape;

// The shared top of the login and change-password windows: the rose gradient
// background, the white title box, the logo and the title lettering.
namespace PasswordHeader {
void build(QWidget *pan, const QString &artworkPrefix, const QRect &title);

// The hidden focus frame behind a password box: yellow, with a stroke that
// fades from yellow at the top to white at the bottom.
Shape *focusFrame(QWidget *pan, const QString &name, const QRect &geometry);
}

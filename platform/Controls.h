#pragma once
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <initializer_list>
#include <span>

class ImageBox;
class QLabel;
class QPushButton;
class QWidget;

// Small factories for the plain controls the windows place at fixed positions.
namespace Controls {

// A font requested by name ("Verdana", "Arial", "Tahoma", "Courier New"); the size is in
// device-independent pixels, as the window designs give it.
QFont font(const QString &family, int pixels, bool bold = false);

// A single-line label, not wrapped, clipped to its box.
QLabel *label(QWidget *parent, const QString &objectName, const QRect &geometry, const QString &text,
              const QFont &font, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter,
              const QColor &color = Qt::black);

// A text button with the hand cursor.
QPushButton *button(QWidget *parent, const QString &objectName, const QRect &geometry, const QString &text,
                    const QFont &font);

// A picture of our artwork (":/assets/ARTWORK.svg") drawn at its own size in
// its box; a clickable one shows the hand cursor and raises Click.
ImageBox *picture(QWidget *parent, const QString &objectName, const QRect &geometry, const QString &artwork,
                  bool clickable = false);

// One row of a window's table of pictures; the artwork is a window prefix
// followed by the picture's name.
struct Picture
{
    const char *name;
    QRect geometry;
    bool clickable;
};

// A picture used as a button, with the hint that a move over it puts into
// the status line (StatusHints::addHints).
struct PictureButton
{
    const char *name;
    QRect geometry;
    const char *hint;
};

// The pictures of a table, each drawn from artworkPrefix + its name.
void pictures(QWidget *parent, std::span<const Picture> table, const QString &artworkPrefix);
void pictures(QWidget *parent, std::span<const PictureButton> table, const QString &artworkPrefix);

// A hidden label holding a value for the window's code (lblMemory, lblConta...).
QLabel *hiddenLabel(QWidget *parent, const QString &objectName, const QString &text = {});

// The tab order of the given controls, first to last.
void tabOrder(std::initializer_list<QWidget *> controls);

} // namespace Controls

#pragma once
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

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

} // namespace Controls

#pragma once
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <initializer_list>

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

// A hidden label holding a value for the window's code (lblMemory, lblConta...).
QLabel *hiddenLabel(QWidget *parent, const QString &objectName, const QString &text = {});

// The tab order of the given controls, first to last.
void tabOrder(std::initializer_list<QWidget *> controls);

} // namespace Controls

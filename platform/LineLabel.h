#pragma once
#include <QLabel>

// A text label that shows its text on one line whatever it holds: never
// wrapped, a line break shown as a blank, cut at the edges of its box (a
// centred text on both sides, a right-aligned one on the left), never shrunk.
// text() keeps the text exactly as it was set.
class LineLabel : public QLabel
{
    Q_OBJECT
public:
    LineLabel(QWidget *parent, const QString &objectName, const QRect &geometry, const QFont &font,
              Qt::Alignment align, const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;
};

/*
 * A label that paints its text itself as one line inside its contents rectangle and lets mouse
 * events pass through to what lies beneath it.
 */
#include "platform/LineLabel.h"

#include <QPainter>

LineLabel::LineLabel(QWidget *parent, const QString &objectName, const QRect &geometry, const QFont &font,
                     Qt::Alignment align, const QColor &color)
    : QLabel(parent)
{
    setObjectName(objectName);
    setGeometry(geometry);
    setFont(font);
    setAlignment(align);
    // Plain text, so tags in the text are shown as they are rather than treated as markup.
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    setPalette(pal);
}

void LineLabel::paintEvent(QPaintEvent *)
{
    // Empty text creates no painter at all.
    if (text().isEmpty())
        return;
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    // The painter clips to the box unless told otherwise.
    p.drawText(contentsRect(), int(alignment()) | Qt::TextSingleLine, text());
}

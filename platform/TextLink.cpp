/*
 * Turns a QLabel into a one-line underlined link that reports left-button presses, releases and
 * clicks as its own signals. The press handler sets m_pressed, and the release handler emits
 * mouseUp only after such a press, then clicked only when the release lands inside the label.
 * Attached icons feed the same signals: the event filter relays their left presses and releases,
 * and an ImageBox's own clicked signal is forwarded as the link's.
 */
#include "platform/TextLink.h"

#include "platform/ImageBox.h"

#include <QMouseEvent>

TextLink::TextLink(QWidget *parent, const QString &objectName, const QPoint &place, const QString &text,
                   const QFont &font, const QColor &color)
    : QLabel(text, parent)
{
    setObjectName(objectName);
    // Plain text format makes any markup in the text show as written.
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    QFont f = font;
    f.setUnderline(true);
    setFont(f);
    setCursor(Qt::PointingHandCursor);
    setColor(color);
    move(place);
    // Sizing comes last, after the underlined font and text are set, since both change the size
    // the label needs.
    adjustSize();
}

void TextLink::setColor(const QColor &color)
{
    m_color = color;
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    setPalette(pal);
}

void TextLink::attachIcon(QWidget *icon)
{
    // Any widget relays its presses and releases through the filter, but only an ImageBox also
    // gets its clicks forwarded.
    icon->installEventFilter(this);
    if (auto *image = qobject_cast<ImageBox *>(icon))
        connect(image, &ImageBox::clicked, this, &TextLink::clicked);
}

void TextLink::mousePressEvent(QMouseEvent *event)
{
    // Other buttons go to QLabel and leave m_pressed as it was.
    if (event->button() != Qt::LeftButton)
        return QLabel::mousePressEvent(event);
    m_pressed = true;
    emit mouseDown();
}

void TextLink::mouseReleaseEvent(QMouseEvent *event)
{
    // A release without a left press on the link before it is passed on, so mouseUp always pairs
    // with a mouseDown.
    if (event->button() != Qt::LeftButton || !m_pressed)
        return QLabel::mouseReleaseEvent(event);
    m_pressed = false;
    emit mouseUp();
    // The position is in label coordinates, so a press dragged off the label still emits mouseUp
    // but no clicked.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

bool TextLink::eventFilter(QObject *watched, QEvent *event)
{
    // The second press of a double click comes as a double-click event: it is
    // a press all the same, as it is on the link itself.
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::MouseButtonRelease) {
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            if (type == QEvent::MouseButtonRelease)
                emit mouseUp();
            else
                emit mouseDown();
        }
    }
    // The base filter's answer is returned rather than true, so the filtered events are not
    // consumed here.
    return QLabel::eventFilter(watched, event);
}

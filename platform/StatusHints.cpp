/*
 * Keeps each picture button's hint by name and writes texts into the status label, resizing it to
 * fit. bindBackground attaches the background handler to image boxes and shapes through their
 * mouseMoved signals. For any other widget it turns on mouse tracking and filters that widget's
 * events through this object.
 */
#include "platform/StatusHints.h"

#include "platform/Handler.h"
#include "platform/ImageBox.h"
#include "platform/Shape.h"

#include <QLabel>
#include <QMouseEvent>

StatusHints::StatusHints(QLabel *line)
    : QObject(line), m_line(line)
{
}

void StatusHints::addHints(std::span<const Controls::PictureButton> buttons)
{
    for (const Controls::PictureButton &b : buttons)
        m_hints.insert(QString::fromLatin1(b.name), QString::fromUtf8(b.hint));
}

void StatusHints::show(const QString &text)
{
    m_line->setText(text);
    m_line->adjustSize();
}

void StatusHints::bindBackground(const QList<QWidget *> &elements, const std::function<void()> &handler)
{
    m_background = handler;
    for (QWidget *element : elements) {
        if (auto *image = qobject_cast<ImageBox *>(element)) {
            Handler::connect(image, &ImageBox::mouseMoved, this, handler);
        } else if (auto *shape = qobject_cast<Shape *>(element)) {
            Handler::connect(shape, &Shape::mouseMoved, this, handler);
        } else {
            element->setMouseTracking(true);
            element->installEventFilter(this);
        }
    }
}

bool StatusHints::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        // A move over a control that lets it through reaches the element too.
        const auto *w = static_cast<QWidget *>(watched);
        const QPoint pos = static_cast<QMouseEvent *>(event)->position().toPoint();
        // A move counts only inside the widget's rectangle with no child under the point. A move
        // over a button lying on a panel finds the button and is ignored.
        if (w->rect().contains(pos) && !w->childAt(pos))
            Handler::run(m_background);
    }
    // The event is never consumed, so the widget still receives it.
    return QObject::eventFilter(watched, event);
}

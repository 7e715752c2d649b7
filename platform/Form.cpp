#include "platform/Form.h"

#include "platform/DialogFrame.h"
#include "platform/EditBox.h"
#include "platform/Handler.h"
#include "platform/ImageBox.h"
#include "platform/Shape.h"
#include "platform/TextLink.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCloseEvent>
#include <QHash>
#include <QMetaMethod>
#include <QEventLoop>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

Form::Form(QWidget *owner)
    : QWidget(owner, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
}

Form::~Form()
{
    if (m_loop)
        m_loop->quit();
    // The window's own part is gone by now, but QWidget's destructor still
    // closes it and moves the focus out of (and into) its edit boxes: no
    // handler may run on what is left, so its controls fall silent.
    const QList<QObject *> children = findChildren<QObject *>();
    for (QObject *child : children)
        child->blockSignals(true);
}

void Form::setClientSize(int w, int h)
{
    resize(w, h);
}

void Form::setGradient(const QColor &top, const QColor &bottom)
{
    m_top = top;
    m_bottom = bottom;
    m_gradient = true;
    update();
}

QWidget *Form::createContainer(int w, int h)
{
    m_container = new QWidget(this);
    m_container->setObjectName(QStringLiteral("panContainer"));
    m_container->resize(w, h);
    m_container->move((width() - w) / 2, (height() - h) / 2);
    return m_container;
}

void Form::setVisible(bool visible)
{
    if (visible && m_openMaximized && !isVisible())
        setWindowState((windowState() & ~(Qt::WindowMinimized | Qt::WindowFullScreen)) | Qt::WindowMaximized);
    QWidget::setVisible(visible);
    if (visible) {
        raise();
        activateWindow();
    }
}

void Form::showModal()
{
    setWindowModality(Qt::ApplicationModal);
    if (m_centerOnOwner && parentWidget()) {
        const QWidget *owner = parentWidget()->window();
        move(owner->frameGeometry().center() - rect().center());
        show();
        // The frame is known only once the window is shown: centre the whole frame.
        move(pos() + owner->frameGeometry().center() - frameGeometry().center());
    } else {
        show();
    }
    QEventLoop loop;
    m_loop = &loop;
    if (isVisible())
        loop.exec();
    m_loop = nullptr;
}

void Form::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_centerOnScreen && !m_placed) {
        DialogFrame::centerOnScreen(this);
        m_placed = true;
    }
}

void Form::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_gradient) {
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, m_top);
        g.setColorAt(1, m_bottom);
        p.fillRect(rect(), g);
    } else {
        p.fillRect(rect(), palette().window());
    }
}

void Form::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_container)
        m_container->move((width() - m_container->width()) / 2, (height() - m_container->height()) / 2);
}

void Form::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
    if (m_loop)
        m_loop->quit();
}

namespace {

// The events a handler name can end with, longest first where one ends another.
const QStringList &handlerEvents()
{
    static const QStringList events{
        QStringLiteral("DblClick"), QStringLiteral("Click"), QStringLiteral("Change"), QStringLiteral("KeyDown"),
        QStringLiteral("KeyUp"), QStringLiteral("Enter"), QStringLiteral("Exit"), QStringLiteral("MouseMove"),
        QStringLiteral("MouseDown"), QStringLiteral("MouseUp")};
    return events;
}

// The window's own handlers (above Form) by name.
QHash<QString, QMetaMethod> ownSlots(const QObject *window)
{
    QHash<QString, QMetaMethod> handlers;
    const QMetaObject *mo = window->metaObject();
    for (int i = Form::staticMetaObject.methodCount(); i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.methodType() == QMetaMethod::Slot)
            handlers.insert(QString::fromLatin1(m.name()), m);
    }
    return handlers;
}

// Runs a handler slot, handing it the key when it takes one.
void invoke(QObject *window, const QMetaMethod &slot, int key = 0)
{
    Handler::run([&] {
        if (slot.parameterCount() == 1)
            slot.invoke(window, Qt::DirectConnection, Q_ARG(int, key));
        else
            slot.invoke(window, Qt::DirectConnection);
    });
}

template <typename Sender, typename Signal>
void bindEvent(QObject *window, const QHash<QString, QMetaMethod> &handlers, Sender *control, const QString &event,
               Signal signal)
{
    const auto it = handlers.constFind(control->objectName() + event);
    if (it == handlers.constEnd())
        return;
    const QMetaMethod slot = *it;
    QObject::connect(control, signal, window, [window, slot](auto &&...args) {
        if constexpr (sizeof...(args) == 1 && (std::is_same_v<std::decay_t<decltype(args)>, int> && ...))
            invoke(window, slot, args...);
        else
            invoke(window, slot);
    });
}

} // namespace

void Form::bindHandlers()
{
    const QHash<QString, QMetaMethod> handlers = ownSlots(this);
    const QList<QObject *> controls = findChildren<QObject *>();
    for (QObject *c : controls) {
        if (c->objectName().isEmpty())
            continue;
        if (auto *e = qobject_cast<EditBox *>(c)) {
            bindEvent(this, handlers, e, QStringLiteral("KeyDown"), &EditBox::keyDown);
            bindEvent(this, handlers, e, QStringLiteral("KeyUp"), &EditBox::keyUp);
            bindEvent(this, handlers, e, QStringLiteral("Enter"), &EditBox::entered);
            bindEvent(this, handlers, e, QStringLiteral("Exit"), &EditBox::exited);
        }
        if (auto *l = qobject_cast<QLineEdit *>(c))
            bindEvent(this, handlers, l, QStringLiteral("Change"), &QLineEdit::textChanged);
        if (auto *i = qobject_cast<ImageBox *>(c)) {
            bindEvent(this, handlers, i, QStringLiteral("Click"), &ImageBox::clicked);
            bindEvent(this, handlers, i, QStringLiteral("MouseMove"), &ImageBox::mouseMoved);
        }
        if (auto *s = qobject_cast<Shape *>(c))
            bindEvent(this, handlers, s, QStringLiteral("MouseMove"), &Shape::mouseMoved);
        if (auto *b = qobject_cast<QAbstractButton *>(c)) {
            bindEvent(this, handlers, b, QStringLiteral("Click"), &QAbstractButton::clicked);
            bindEvent(this, handlers, b, QStringLiteral("MouseDown"), &QAbstractButton::pressed);
        }
        if (auto *t = qobject_cast<TextLink *>(c)) {
            bindEvent(this, handlers, t, QStringLiteral("Click"), &TextLink::clicked);
            bindEvent(this, handlers, t, QStringLiteral("MouseDown"), &TextLink::mouseDown);
            bindEvent(this, handlers, t, QStringLiteral("MouseUp"), &TextLink::mouseUp);
        }
        if (auto *v = qobject_cast<QAbstractItemView *>(c))
            bindEvent(this, handlers, v, QStringLiteral("DblClick"), &QAbstractItemView::doubleClicked);
    }
}

QStringList Form::unboundHandlers() const
{
    QStringList unbound;
    const QHash<QString, QMetaMethod> handlers = ownSlots(this);
    for (auto it = handlers.constBegin(); it != handlers.constEnd(); ++it) {
        for (const QString &event : handlerEvents()) {
            if (!it.key().endsWith(event))
                continue;
            const QString control = it.key().chopped(event.size());
            if (control != QLatin1String("Form") && !findChild<QObject *>(control) && !leftOutByDesign(control))
                unbound << it.key();
            break;
        }
    }
    unbound.sort();
    return unbound;
}

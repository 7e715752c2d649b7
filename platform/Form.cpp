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
    // A spontaneous show is the system's (a window restored from the task
    // bar): the window shows again as it was left.
    if (!event->spontaneous())
        FormShow();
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

// The event a slot's name ends with, after a control's name; empty when the
// slot is not shaped like a handler.
QString handlerEvent(const QString &slotName)
{
    for (const QString &event : handlerEvents()) {
        if (slotName.size() > event.size() && slotName.endsWith(event))
            return event;
    }
    return {};
}

// The window's own slots (above Form), overloads included.
QList<QMetaMethod> ownSlots(const QObject *window)
{
    QList<QMetaMethod> handlers;
    const QMetaObject *mo = window->metaObject();
    for (int i = Form::staticMetaObject.methodCount(); i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.methodType() == QMetaMethod::Slot)
            handlers << m;
    }
    return handlers;
}

// Hands every event the control raises to bind(control, event, signal): the
// one table of which kind of control raises what.
template <typename Bind>
void forEachEvent(QObject *c, Bind &&bind)
{
    if (auto *e = qobject_cast<EditBox *>(c)) {
        bind(e, QStringLiteral("KeyDown"), &EditBox::keyDown);
        bind(e, QStringLiteral("KeyUp"), &EditBox::keyUp);
        bind(e, QStringLiteral("Enter"), &EditBox::entered);
        bind(e, QStringLiteral("Exit"), &EditBox::exited);
    }
    if (auto *l = qobject_cast<QLineEdit *>(c))
        bind(l, QStringLiteral("Change"), &QLineEdit::textChanged);
    if (auto *i = qobject_cast<ImageBox *>(c)) {
        bind(i, QStringLiteral("Click"), &ImageBox::clicked);
        bind(i, QStringLiteral("MouseMove"), &ImageBox::mouseMoved);
    }
    if (auto *s = qobject_cast<Shape *>(c))
        bind(s, QStringLiteral("MouseMove"), &Shape::mouseMoved);
    if (auto *b = qobject_cast<QAbstractButton *>(c)) {
        bind(b, QStringLiteral("Click"), &QAbstractButton::clicked);
        bind(b, QStringLiteral("MouseDown"), &QAbstractButton::pressed);
    }
    if (auto *t = qobject_cast<TextLink *>(c)) {
        bind(t, QStringLiteral("Click"), &TextLink::clicked);
        bind(t, QStringLiteral("MouseDown"), &TextLink::mouseDown);
        bind(t, QStringLiteral("MouseUp"), &TextLink::mouseUp);
    }
    if (auto *v = qobject_cast<QAbstractItemView *>(c))
        bind(v, QStringLiteral("DblClick"), &QAbstractItemView::doubleClicked);
}

bool raises(QObject *control, const QString &event)
{
    bool found = false;
    forEachEvent(control, [&](auto *, const QString &raised, auto) { found = found || raised == event; });
    return found;
}

// What the binder can hand a handler: nothing, or the key of a signal that carries one.
bool takesWhatIsPassed(const QMetaMethod &signal, const QMetaMethod &slot)
{
    if (slot.parameterCount() == 0)
        return true;
    return slot.parameterCount() == 1 && slot.parameterType(0) == QMetaType::Int && signal.parameterCount() == 1
           && signal.parameterType(0) == QMetaType::Int;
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
void connectHandler(QObject *window, Sender *control, Signal signal, const QMetaMethod &slot)
{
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
    const QList<QMetaMethod> handlers = ownSlots(this);
    const QList<QObject *> controls = findChildren<QObject *>();
    for (QObject *c : controls) {
        if (c->objectName().isEmpty())
            continue;
        forEachEvent(c, [&](auto *control, const QString &event, auto signal) {
            const QString name = control->objectName() + event;
            const QMetaMethod raised = QMetaMethod::fromSignal(signal);
            for (const QMetaMethod &slot : handlers) {
                if (QLatin1StringView(slot.name()) != name)
                    continue;
                const QString signature = QString::fromLatin1(slot.methodSignature());
                if (m_bound.contains(name)) {
                    // A default argument's copy of the handler is the handler itself.
                    if (!(slot.attributes() & QMetaMethod::Cloned))
                        m_refused.insert(signature, QStringLiteral("a second handler of the same event"));
                } else if (takesWhatIsPassed(raised, slot)) {
                    connectHandler(this, control, signal, slot);
                    m_bound.insert(name);
                } else {
                    m_refused.insert(signature, QStringLiteral("parameters the binder does not pass"));
                }
            }
        });
    }
}

QStringList Form::unboundHandlers() const
{
    QStringList unbound;
    for (const QMetaMethod &slot : ownSlots(this)) {
        const QString name = QString::fromLatin1(slot.name());
        const QString signature = QString::fromLatin1(slot.methodSignature());
        const QString event = handlerEvent(name);
        const auto refused = m_refused.constFind(signature);
        if (event.isEmpty() || (m_bound.contains(name) && refused == m_refused.constEnd()))
            continue;
        const QString control = name.chopped(event.size());
        if (control == QLatin1String("Form"))
            continue;
        QObject *c = findChild<QObject *>(control);
        if (!c) {
            if (!leftOutByDesign(control))
                unbound << signature + QStringLiteral(": no control ") + control;
        } else if (refused != m_refused.constEnd()) {
            unbound << signature + QStringLiteral(": ") + *refused;
        } else if (!raises(c, event)) {
            unbound << signature + QStringLiteral(": ") + control + QStringLiteral(" raises no ") + event;
        } else {
            unbound << signature + QStringLiteral(": never bound");
        }
    }
    unbound.sort();
    return unbound;
}

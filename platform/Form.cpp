#include "platform/Form.h"

#include "platform/DialogFrame.h"

#include <QCloseEvent>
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
    // handler of the window may run on what is left.
    const QList<QObject *> children = findChildren<QObject *>();
    for (QObject *child : children)
        child->disconnect(this);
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

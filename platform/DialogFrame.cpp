/*
 * Gives the small windows a fixed single frame and centres them on the screen they are on.
 */
#include "platform/DialogFrame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace DialogFrame {

void fixSingleBorder(QWidget *window, int width, int height)
{
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setFixedSize(width, height);
}

void centerOnScreen(QWidget *window)
{
    // A window not yet on a screen uses the primary one; with no screen at all, the window stays
    // where it is.
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace DialogFrame

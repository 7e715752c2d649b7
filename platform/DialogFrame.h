#pragma once

class QWidget;

// Window frames of the small fixed windows.
namespace DialogFrame {

// A fixed single border of the given client size, with a caption but without
// the border buttons (close, minimise, zoom).
void fixSingleBorder(QWidget *window, int width, int height);

// Places the window in the middle of the screen it is on.
void centerOnScreen(QWidget *window);

} // namespace DialogFrame

#pragma once
#include <vector>

class Form;

// The windows of the program, created once in a fixed order, all hidden.
namespace Startup {

// Creates one instance of every window class in order, each running its creation handler.
void createWindows();
// The first created window: the one start-up shows.
Form *mainWindow();
// The windows created by createWindows(), in creation order.
const std::vector<Form *> &createdWindows();
// Destroys them in reverse order (end of the program, and between tests).
void destroyWindows();

// The main block: initialise, create the windows, show the first, run the loop.
int run(int &argc, char **argv);

} // namespace Startup

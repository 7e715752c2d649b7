#pragma once
#include <cstddef>
#include <limits>
#include <vector>

class Form;

// The windows of the program, created once in a fixed order, all hidden.
namespace Startup {

inline constexpr std::size_t AllWindows = std::numeric_limits<std::size_t>::max();

// Creates one instance of every window class in order, each running its
// creation handler; only the first ones when asked (the start-up benchmark
// compares with them).
void createWindows(std::size_t count = AllWindows);
// The first created window: the one start-up shows.
Form *mainWindow();
// The windows created by createWindows(), in creation order.
const std::vector<Form *> &createdWindows();
// Destroys them in reverse order (end of the program, and between tests).
void destroyWindows();

// The main block: initialise, create the windows, show the first, run the loop.
int run(int &argc, char **argv, std::size_t windowCount = AllWindows);

} // namespace Startup

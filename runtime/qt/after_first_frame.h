// Work that can wait until a window's first frame is on the screen: run then, so that it costs
// nothing before the user sees the window.
#pragma once

#include <functional>

class QWidget;

namespace runtime::qt {

// Runs `work` once, from the event loop, after the first paint of `window` has been handed to
// the window system; never if the window goes first.
void AfterFirstFrame(QWidget& window, std::function<void()> work);

}  // namespace runtime::qt

// Window states on the toolkit's Wayland platform, below what the toolkit offers.
#pragma once

#include <Qt>

class QWindow;

namespace runtime::qt {

// Withdraws, on the same connection and at once, a request for the maximised or full-screen
// state that the toolkit has just sent for the window, before the compositor answers it. Does
// nothing off Wayland.
void WithdrawWaylandStates(QWindow* window, Qt::WindowStates states);

}  // namespace runtime::qt

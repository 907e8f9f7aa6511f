// Toolkit key events in the runtime's terms.
#pragma once

#include <QKeyEvent>

#include "runtime/keys.h"

namespace runtime::qt {

KeyPress TranslateKey(const QKeyEvent& event);

// Alt+F4 (without Ctrl): the close request that a Windows window makes of it by itself. Where a
// window manager binds it, the key never reaches the program.
bool IsCloseKey(const QKeyEvent& event);

}  // namespace runtime::qt

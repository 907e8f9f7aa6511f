// Key messages in the runtime's terms, and their way to the window's key rules.
#pragma once

#include <windows.h>

#include "runtime/keys.h"

namespace runtime::win32 {

// A WM_KEYDOWN or WM_SYSKEYDOWN; the modifiers come from the thread's key state.
KeyPress TranslateKey(const MSG& message);

// Hands a key press aimed at one of the runtime's windows or its controls to the window's key
// rules. True when the rules used it up: the message must then be neither translated nor
// dispatched. Both the message loop and the test driver send every message through here.
bool RouteKeyMessage(const MSG& message);

}  // namespace runtime::win32

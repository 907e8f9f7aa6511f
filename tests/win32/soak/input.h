// A user's input through the system's input queue (SendInput), as the keyboard and mouse give it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace soak {

void Click(POINT onScreen, bool right);
// Presses the modifiers (virtual keys) in order, the key, then lets go of all of them.
void PressKey(WORD key, const std::vector<WORD>& modifiers = {});
// Types each UTF-16 unit as a Unicode key stroke; a surrogate pair arrives as its two units.
void TypeUnicode(const std::wstring& text);

}  // namespace soak

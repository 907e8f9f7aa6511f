// Colours of the window description on Windows.
#pragma once

#include <windows.h>

#include "runtime/description.h"

namespace runtime::win32 {

// Description colours are COLORREF values already; kButtonFace is the system's button face.
inline COLORREF ToColorRef(Colour colour) {
  if (colour == kButtonFace) return GetSysColor(COLOR_BTNFACE);
  return static_cast<COLORREF>(colour & 0x00FFFFFF);
}

}  // namespace runtime::win32

// A push button of the Button kind on the system's button control; its caption wraps within
// the button's width and is placed by the button's alignment settings.
#pragma once

#include "runtime/win32/control.h"

namespace runtime::win32 {

class PushButton final : public Control {
 public:
  PushButton(Win32NativeWindow& owner, UnitId unit) : Control(owner, unit, Kind::Button) {}

  // Gives 0, or the system's error code when the button cannot be made.
  DWORD Create(HWND parent, const UnitDescription& unit, const ButtonSettings& settings, int id);
};

}  // namespace runtime::win32

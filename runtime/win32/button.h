// A push button of the Button kind on the system's button control: its caption wraps within
// the button's width and is placed by the button's alignment settings; its clicks reach the
// runtime as the button's Click event.
#pragma once

#include "runtime/win32/control.h"

namespace runtime::win32 {

class Button final : public Control {
 public:
  Button(Window& owner, const RegisteredUnit& unit);

  Result<void> Create(HWND parent, int id);
  bool Notified(UINT message, WPARAM wParam, LRESULT& result) override;

 private:
  const UnitDescription& description_;
  const ButtonSettings& settings_;
};

}  // namespace runtime::win32

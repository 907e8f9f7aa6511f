// The loaded-window fixture with the Win32 objects behind the window and its controls.
#pragma once

#include <windows.h>

#include "runtime/win32/control.h"
#include "runtime/win32/window.h"
#include "tests/driver/loaded_window_test.h"

namespace win32_tests {

class LoadedWindowTest
    : public driver::LoadedWindowTest<runtime::win32::Window, runtime::win32::Control> {
 protected:
  HWND hwnd(runtime::UnitId unit) { return control(unit)->Hwnd(); }
};

}  // namespace win32_tests

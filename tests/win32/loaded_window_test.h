// A test fixture that loads one window through the driver and reaches the Win32 objects behind
// it and its controls.
#pragma once

#include <windows.h>

#include <memory>

#include <gtest/gtest.h>

#include "runtime/win32/control.h"
#include "runtime/win32/window.h"
#include "tests/driver/driver.h"

namespace win32_tests {

class LoadedWindowTest : public testing::Test {
 protected:
  void Load(const runtime::ApplicationDescription& description, runtime::WindowId window) {
    ui = driver::Driver::Create(description);
    ui->Load(window);
    native = dynamic_cast<runtime::win32::Window*>(ui->inspector().LoadedNativeWindow(window));
    ASSERT_NE(native, nullptr);
  }
  template <typename T = runtime::win32::Control>
  T* control(runtime::UnitId unit) {
    return dynamic_cast<T*>(ui->inspector().LoadedControl(native->Id(), unit));
  }
  HWND hwnd(runtime::UnitId unit) { return control(unit)->Hwnd(); }

  std::unique_ptr<driver::Driver> ui;
  runtime::win32::Window* native = nullptr;
};

}  // namespace win32_tests

// A test fixture that loads one window through the driver and reaches the binding's objects
// behind it and its controls, for the tests of what only one binding shows.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "tests/driver/driver.h"

namespace driver {

// `BindingWindow` and `BindingControl` are the binding's window class and its controls' base.
template <typename BindingWindow, typename BindingControl>
class LoadedWindowTest : public testing::Test {
 protected:
  void Load(const runtime::ApplicationDescription& description, runtime::WindowId window) {
    ui = Driver::Create(description);
    ui->Load(window);
    window_ = window;
    native = dynamic_cast<BindingWindow*>(ui->inspector().LoadedNativeWindow(window));
    ASSERT_NE(native, nullptr);
  }
  // The loaded window's control `unit` as a `T`; null when it is none.
  template <typename T = BindingControl>
  T* control(runtime::UnitId unit) {
    return dynamic_cast<T*>(ui->inspector().LoadedControl(window_, unit));
  }

  std::unique_ptr<Driver> ui;
  BindingWindow* native = nullptr;

 private:
  runtime::WindowId window_ = 0;
};

}  // namespace driver

#include "tests/driver/driver.h"

namespace driver {

void Driver::Load(runtime::WindowId window) {
  window_ = window;
  runtime().InitRuntime();
  runtime().LoadStartupWindow(window);
  if (!WaitUntil([this] { return WindowActive(); })) {
    throw std::runtime_error("the window did not become active");
  }
}

std::optional<runtime::UnitId> Driver::Focused() {
  runtime::NativeWindow* window = inspector().LoadedNativeWindow(window_);
  runtime::NativeControl* focused = window != nullptr ? window->FocusedControl() : nullptr;
  if (focused == nullptr) return std::nullopt;
  return focused->Unit();
}

bool Driver::WindowOpen() { return inspector().LoadedNativeWindow(window_) != nullptr; }

}  // namespace driver

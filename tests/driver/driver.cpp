/*
 * Holds the driver steps shared by every binding, built on the virtual hooks each binding
 * supplies: Load records the window and waits for its activation, WaitUntil alternates
 * ProcessEvents with AwaitNews until a deadline, and the focus and open checks ask the inspector
 * about the recorded window.
 */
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

bool Driver::WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    ProcessEvents();
    if (condition()) return true;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // The condition is checked after each round of events, so a limit of zero still checks once.
    if (left.count() <= 0) return false;
    AwaitNews(left);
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

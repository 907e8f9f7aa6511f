#include "tests/driver/driver.h"

namespace driver {

void Driver::Load(runtime::WindowId window) {
  window_ = window;
  runtime().InitRuntime();
  runtime().LoadStartupWindow(window);
  ProcessEvents();
}

}  // namespace driver

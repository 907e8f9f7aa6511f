// The application's start-up sequence, for the test programs and tests that stand in for the
// application with descriptions of their own.
#pragma once

#include "runtime/application.h"

namespace support {

inline int StartUpSequence(runtime::WindowId window, runtime::Routine initialize = nullptr,
                           runtime::Routine finalize = nullptr) {
  runtime::InitRuntime();
  if (initialize != nullptr) initialize();
  runtime::SetEndRoutine(finalize);
  runtime::LoadStartupWindow(window);
  runtime::RunMessageLoop();
  return 0;
}

}  // namespace support

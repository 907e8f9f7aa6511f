// The application's start-up routine and its two end-of-life routines.
#include "app/main_window.h"
#include "runtime/application.h"

namespace {

void Initialize() {}
void Finalize() {}

}  // namespace

int StartUp() {
  runtime::InitRuntime();
  Initialize();
  runtime::SetEndRoutine(&Finalize);
  runtime::LoadStartupWindow(app::kMainWindow);
  runtime::RunMessageLoop();
  return 0;
}

const runtime::ApplicationDescription& ApplicationWindows() { return app::MainDescription(); }

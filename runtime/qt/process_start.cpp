// Process start on Linux: the standard streams made safe, the toolkit brought up without the real
// command line on the platform chosen for this desktop (or the program's own failure report
// where it can open none), then the application runs.
#include <QApplication>
#include <QTimer>

#include "runtime/process.h"
#include "runtime/qt/binding.h"
#include "runtime/qt/legacy_title.h"
#include "runtime/qt/normal_state_guard.h"
#include "runtime/qt/platform_choice.h"
#include "runtime/qt/start_guard.h"

int main(int, char**) {
  runtime::qt::OpenStandardStreams();
  runtime::qt::ApplyPlatformChoice();
  // The command line is ignored; the toolkit must not act on options such as -style either.
  static int argc = 1;
  static char name[] = "code-extractor";
  static char* argv[] = {name, nullptr};
  runtime::qt::ToolkitStartGuard startGuard;
  QApplication application(argc, argv);
  startGuard.ToolkitMade();
  // Until the loop runs, a display that goes away while the window is made ends as a failure too.
  QTimer::singleShot(0, &application, [&startGuard] { startGuard.Started(); });
  QApplication::setQuitOnLastWindowClosed(false);
  runtime::qt::NormalStateGuard guard;
  application.installEventFilter(&guard);
  runtime::qt::LegacyTitles legacyTitles;
  application.installEventFilter(&legacyTitles);
  runtime::qt::QtBinding binding;
  return static_cast<int>(runtime::RunApplication(binding));
}

// What tests read of a running runtime, set apart from the operations the application calls
// (runtime/application.h): property reads, the loaded native objects and the runtime's state.
// No application needs it; the test drivers and the core's tests do.
#pragma once

#include <string>

#include "runtime/runtime.h"

namespace runtime {

class Inspector {
 public:
  explicit Inspector(Runtime& runtime) : runtime_(runtime) {}

  // Content of an edit box: the exact bytes last written while the box still shows them,
  // otherwise what it shows. Any other property is a failure report.
  std::string ReadText(WindowId window, UnitId control, int property) const;
  // Left, Top, Width and Height as described; an edit box's SelStart and SelLength as they
  // stand. Any other property is a failure report.
  int ReadInteger(WindowId window, UnitId control, int property) const;

  NativeWindow* LoadedNativeWindow(WindowId window) const;
  // The native control of a loaded window's unit, if it has one.
  NativeControl* LoadedControl(WindowId window, UnitId unit) const;

  bool Ending() const { return runtime_.ending_; }
  bool LoopEntered() const { return runtime_.loopEntered_; }
  bool HasEndRoutine() const { return runtime_.endRoutine_ != nullptr; }

 private:
  Runtime& runtime_;
};

}  // namespace runtime

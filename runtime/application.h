// The door between an application and the runtime: what the application provides, the window
// description's types and its build-time check (runtime/description_check.h), and the runtime's
// operations it calls. An application includes this header and nothing else of the runtime.
#pragma once

#include <cstdint>

#include "runtime/description.h"
#include "runtime/description_check.h"
#include "runtime/ids.h"

// Provided by the application: its start-up routine, which the runtime calls once on the UI
// thread, and its window description.
int StartUp();
const runtime::ApplicationDescription& ApplicationWindows();

namespace runtime {

// Provided by the runtime. None returns after a failure: the runtime reports it and ends the
// process. Called before the runtime starts or after it has ended, each reports that on stderr
// and ends the process with the failure status.
void InitRuntime();
void SetEndRoutine(Routine routine);
void LoadStartupWindow(WindowId window);
void RunMessageLoop();
void DeliverEvent(WindowId window, UnitId unit, int event);
// `value` is wide enough for an address on every platform; `valueHigh` completes eight-byte
// values on platforms where it is not.
void WriteProperty(WindowId window, UnitId control, int property, int element, std::uintptr_t value,
                   std::uint32_t valueHigh);

}  // namespace runtime

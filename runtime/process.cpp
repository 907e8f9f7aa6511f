/*
 * Builds the runtime with the application's windows, runs StartUp, then returns the status
 * EndProgram gives.
 */
#include "runtime/process.h"

#include "runtime/application.h"
#include "runtime/runtime.h"

namespace runtime {

std::uint32_t RunApplication(Binding& binding) {
  Runtime runtime(binding, ApplicationWindows());
  StartUp();
  return runtime.EndProgram();
}

}  // namespace runtime

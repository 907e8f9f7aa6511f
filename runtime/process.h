// The process's life around the application: start-up routine, then the normal end.
#pragma once

#include <cstdint>

#include "runtime/binding.h"

namespace runtime {

// Creates the runtime over `binding`, calls StartUp and ends the program. Gives the process
// exit status; a failure ends the process inside and never returns here.
std::uint32_t RunApplication(Binding& binding);

}  // namespace runtime

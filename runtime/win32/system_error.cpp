/*
 * Turns the thread's last Windows error code into a failure.
 */
#include "runtime/win32/system_error.h"

#include <string>

namespace runtime::win32 {

Failure LastSystemError() { return {"system error " + std::to_string(GetLastError())}; }

}  // namespace runtime::win32

// Windows error codes in the words of a failure report: the one place a code becomes text.
#pragma once

#include <windows.h>

#include "runtime/result.h"

namespace runtime::win32 {

// The calling thread's last error (GetLastError) as a failure: "system error 1400".
Failure LastSystemError();

}  // namespace runtime::win32

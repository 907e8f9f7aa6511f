// The failure report's parts that do not need a window: the process's failure status, and the
// report's line on stderr.
#pragma once

#include <cstdint>
#include <string>

namespace runtime {

inline constexpr std::uint32_t kFailureExitStatus = 0xFFFFFFFF;

// "code-extractor: <message>" on stderr, flushed.
void WriteFailureLine(const std::string& message);

// The failure report where no window can show it (before the window system is up, or with no
// runtime to ask for one): the report's line on stderr, then the end of the process with the
// failure exit status, running nothing more.
[[noreturn]] void FailWithoutWindow(const std::string& message);

}  // namespace runtime

/*
 * Writes the failure line to stderr and ends a process that has no window to report through.
 */
#include "runtime/failure.h"

#include <cstdio>
#include <cstdlib>

namespace runtime {

void WriteFailureLine(const std::string& message) {
  std::fprintf(stderr, "code-extractor: %s\n", message.c_str());
  std::fflush(stderr);
}

void FailWithoutWindow(const std::string& message) {
  WriteFailureLine(message);
  // _Exit runs no exit handlers and need not flush streams, so every open stream is flushed first.
  std::fflush(nullptr);
  std::_Exit(static_cast<int>(kFailureExitStatus));
}

}  // namespace runtime

// Process start on Windows: the command line is ignored; the application runs and its status
// becomes the process's exit code.
#include <windows.h>

#include "runtime/process.h"
#include "runtime/win32/binding.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  runtime::win32::Win32Binding binding;
  return static_cast<int>(runtime::RunApplication(binding));
}

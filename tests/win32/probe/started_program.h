// A program the probe starts and watches from outside: its windows, its message boxes, its end.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace probe {

// The index-th path on the probe's command line (options left out), as a Windows path.
std::wstring PathArgument(int index);

class StartedProgram {
 public:
  explicit StartedProgram(const std::wstring& path);
  // Ends the program if it is still running.
  ~StartedProgram();
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;

  bool started() const { return process_.hProcess != nullptr; }
  // The program's visible top-level window with this title, once it is there (null if it
  // never comes).
  HWND WaitForWindow(const std::wstring& title) const;
  // The program's message boxes (dialog class "#32770") that are open now.
  std::vector<HWND> MessageBoxes() const;
  // Waits for the end; false if the program is still running at the deadline.
  bool WaitForExit(DWORD& exitCode) const;
  bool Running() const;
  // The window of the program's user-interface thread that has the keyboard focus, once one
  // has it (null if none does by the deadline).
  HWND FocusedWindow() const;

 private:
  PROCESS_INFORMATION process_{};
};

}  // namespace probe

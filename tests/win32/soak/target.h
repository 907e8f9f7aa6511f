// The running program as the soak sees it from its own process: its window, its controls by
// unit, what they show and what the program holds.
#pragma once

#include <windows.h>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "runtime/ids.h"

namespace soak {

class Target {
 public:
  // Finds the controls of the program's window, in description order.
  Target(HANDLE process, HWND window);

  HWND Window() const { return window_; }
  HWND Control(runtime::UnitId unit) const { return controls_.at(unit); }
  const std::vector<runtime::UnitId>& Buttons() const { return buttons_; }
  const std::vector<runtime::UnitId>& EditBoxes() const { return boxes_; }
  bool Complete() const;

  // The control's text (nothing when it does not answer within the limit).
  std::wstring Text(runtime::UnitId unit) const;
  std::size_t TextLength(runtime::UnitId unit) const;
  // The middle of the control, in screen coordinates.
  POINT Centre(runtime::UnitId unit) const;
  // The client area, in screen coordinates.
  RECT ClientOnScreen() const;
  // The system objects the program's binding holds (brushes, icons, accessible objects); -1
  // when the window does not answer.
  int HeldObjects() const;
  // True once the control has the focus and holds no mouse capture: a click on it is over.
  bool ClickTaken(runtime::UnitId unit) const;
  // Waits until the program has handled everything sent to it so far and taken all input
  // given.
  bool Settle() const;
  // GUITHREADINFO's flags of the program's thread: menu modes, move or size loops.
  DWORD ThreadModes() const;
  bool InMenu() const;
  // Sends WM_CANCELMODE to the owner of the menu being tracked (the window when none is named),
  // which ends a menu's loop.
  void CancelModes() const;
  // The program's visible popup menus.
  std::vector<HWND> OpenMenus() const;

 private:
  HANDLE process_;
  HWND window_;
  std::map<runtime::UnitId, HWND> controls_;
  std::vector<runtime::UnitId> buttons_;
  std::vector<runtime::UnitId> boxes_;
};

}  // namespace soak

// The Windows side of one loaded window: the top-level window of the runtime's own class and
// its controls.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "runtime/binding.h"
#include "runtime/styles.h"
#include "runtime/win32/control.h"

namespace runtime::win32 {

inline constexpr wchar_t kWindowClass[] = L"CodeExtractorWindow";

class Win32NativeWindow final : public NativeWindow {
 public:
  Win32NativeWindow(Runtime& runtime, WindowId window, Colour backColour);
  ~Win32NativeWindow() override;
  Win32NativeWindow(const Win32NativeWindow&) = delete;
  Win32NativeWindow& operator=(const Win32NativeWindow&) = delete;

  // Creates the window, hidden, with `outer` as its outer rectangle. Gives 0, or the system's
  // error code when the window cannot be made.
  DWORD Create(const std::wstring& title, const NativeStyle& style, const RECT& outer);
  // The window shows these icons and frees them when it goes.
  void SetIcons(HICON big, HICON small);
  void AddControl(std::unique_ptr<Control> control);
  // From here on the controls' change notifications reach the runtime.
  void MarkBuilt() { built_ = true; }

  void Show() override;
  void FocusControl(UnitId unit) override;
  std::optional<UnitId> FocusedControl() const override;
  void RequestClose() override;
  NativeEditBox* EditBox(UnitId unit) override;

  Runtime& runtime() const { return runtime_; }
  WindowId id() const { return window_; }
  HWND handle() const { return hwnd_; }
  Control* control(UnitId unit) const;
  std::optional<UnitId> unitOf(HWND hwnd) const;

  void ControlLostFocus(UnitId unit) { lastFocused_ = unit; }
  // WM_COMMAND and WM_CTLCOLOR* from one of this window's controls, whichever window it
  // reached; false when it is not one of them.
  bool ChildNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

  // The runtime window behind a top-level window, if it is one.
  static Win32NativeWindow* FromHandle(HWND hwnd);

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void Activated();
  void Gone();
  void FreeIcons();

  Runtime& runtime_;
  WindowId window_;
  Colour backColour_;
  HWND hwnd_ = nullptr;
  HICON bigIcon_ = nullptr;
  HICON smallIcon_ = nullptr;
  bool built_ = false;
  std::optional<UnitId> lastFocused_;
  std::map<UnitId, std::unique_ptr<Control>> controls_;
};

}  // namespace runtime::win32

// What every control of a runtime window shares: the native control under the runtime's own
// window procedure, which reports focus changes and passes control notifications on.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "runtime/description.h"
#include "runtime/ids.h"

namespace runtime::win32 {

class Win32NativeWindow;

class Control {
 public:
  Control(Win32NativeWindow& owner, UnitId unit, Kind kind);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  HWND hwnd() const { return hwnd_; }
  UnitId unit() const { return unit_; }
  Kind kind() const { return kind_; }

  // The control behind a native window, if that window is one of the runtime's controls.
  static Control* FromHandle(HWND hwnd);

 protected:
  // Creates the native control as a hidden child of `parent` with the default GUI font; gives
  // 0, or the system's error code when the control cannot be made.
  DWORD CreateNative(HWND parent, const wchar_t* className, const std::wstring& text,
                     std::uint32_t style, const Geometry& geometry, int id);
  virtual LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT CallOriginal(UINT message, WPARAM wParam, LPARAM lParam);
  // The native control has been destroyed.
  virtual void Gone() {}

  Win32NativeWindow& owner_;

 private:
  static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  UnitId unit_;
  Kind kind_;
  HWND hwnd_ = nullptr;
  WNDPROC original_ = nullptr;
};

}  // namespace runtime::win32

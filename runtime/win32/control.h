// What every control of a runtime window shares: the native control under the runtime's own
// window procedure, which reports each focus change to the host and passes control
// notifications on. A kind that takes no focus (its row says so) gives it back at once.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/binding.h"

namespace runtime::win32 {

class Window;

class Control : public NativeControl {
 public:
  Control(Window& owner, const RegisteredUnit& unit);
  ~Control() override;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  HWND Hwnd() const { return hwnd_; }

  UnitId Unit() const override { return unit_; }
  void PlaceBelow(NativeControl* above) override;
  void Show() override;
  void TakeFocus(FocusCause cause) override;
  // Asks the control for its context menu, as the keyboard's menu request does.
  void OpenContextMenu() override;

  // A notification this control sent its parent (WM_COMMAND, WM_CTLCOLOR*), handed back to it:
  // true when the control answered it with `result`.
  virtual bool Notified(UINT message, WPARAM wParam, LRESULT& result);

  // The control behind a native window, if that window is one of the runtime's controls.
  static Control* FromHandle(HWND hwnd);

 protected:
  // Creates the native control as a hidden child of `parent` with the default GUI font.
  Result<void> CreateNative(HWND parent, const wchar_t* className, const std::wstring& text,
                            std::uint32_t style, const Geometry& geometry, int id);
  virtual LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT CallOriginal(UINT message, WPARAM wParam, LPARAM lParam);
  // The native control has been destroyed.
  virtual void Gone() {}

  Window& owner_;
  Host& host_;
  const WindowId window_;

 private:
  static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  UnitId unit_;
  bool takesFocus_;
  HWND hwnd_ = nullptr;
  WNDPROC original_ = nullptr;
};

// Makes the unit's control and its native control, a child of `parent` with the control
// identifier `id`: a row of the window's table of the controls the binding makes.
using ControlFactory = Result<std::unique_ptr<Control>> (*)(Window& owner,
                                                            const RegisteredUnit& unit, HWND parent,
                                                            int id);

// The factory of a control class, which is made from its owner and unit and creates its native
// control with Create.
template <typename ControlClass>
Result<std::unique_ptr<Control>> MakeControlOf(Window& owner, const RegisteredUnit& unit,
                                               HWND parent, int id) {
  auto control = std::make_unique<ControlClass>(owner, unit);
  RUNTIME_RETURN_IF_FAILED(control->Create(parent, id));
  return std::unique_ptr<Control>(std::move(control));
}

}  // namespace runtime::win32

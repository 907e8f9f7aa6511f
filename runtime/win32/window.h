// A loaded window on Windows: the top-level window of the runtime's own class, its icons, and
// its controls, which it creates one at a time and hands their own notifications back to.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>

#include "runtime/binding.h"
#include "runtime/win32/com_apartment.h"
#include "runtime/win32/control.h"
#include "runtime/win32/native_objects.h"
#include "runtime/windows_styles.h"

namespace runtime::win32 {

inline constexpr wchar_t kWindowClass[] = L"CodeExtractorWindow";

class Window final : public NativeWindow {
 public:
  Window(Host& host, ComApartment& apartment, WindowId window, Colour backColour);
  // The runtime is letting go of the window: it does not hear of its end.
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Creates the window, hidden, with `outer` as its outer rectangle.
  Result<void> Create(const std::wstring& title, const windows_styles::NativeStyle& style,
                      const RECT& outer);
  // The window shows these icons and frees them when it goes.
  void SetIcons(HICON big, HICON small);

  Result<NativeControl*> MakeControl(const RegisteredUnit& unit, NativeControl* parent) override;
  void Show() override;
  NativeControl* FocusedControl() const override;
  void RequestClose() override;

  // The runtime, which the window and its controls report native events to.
  Host& host() const { return host_; }
  WindowId Id() const { return window_; }
  HWND Hwnd() const { return hwnd_; }
  // The system objects made for this window and its controls and not yet freed.
  NativeObjects& Objects() { return *objects_; }
  // Shared with what may outlive the window: the accessible objects tools hold.
  const std::shared_ptr<NativeObjects>& SharedObjects() const { return objects_; }
  // The UI thread's COM apartment, which the binding holds.
  ComApartment& Apartment() const { return apartment_; }

  // Hands a notification that a control sent its parent (WM_COMMAND, WM_CTLCOLOR*) back to
  // that control; false when it came from none of the runtime's controls.
  static bool HandBack(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  // The runtime window behind a top-level window, if it is one.
  static Window* FromHandle(HWND hwnd);

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void Activated();
  void Gone();
  void FreeIcons();

  Host& host_;
  ComApartment& apartment_;
  WindowId window_;
  Colour backColour_;
  HWND hwnd_ = nullptr;
  HICON bigIcon_ = nullptr;
  HICON smallIcon_ = nullptr;
  std::shared_ptr<NativeObjects> objects_ = std::make_shared<NativeObjects>();
  std::map<UnitId, std::unique_ptr<Control>> controls_;
};

}  // namespace runtime::win32

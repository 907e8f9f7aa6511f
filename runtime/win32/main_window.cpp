/*
 * Backs one runtime window with a top-level window of the runtime's class. WindowProc binds the
 * object to its HWND through GWLP_USERDATA at WM_NCCREATE and hands the remaining messages to
 * Handle. Controls are kept by unit, and child notifications are mapped back to their unit before
 * reaching the runtime. Callers go through Create, AddControl and MarkBuilt before Show. Teardown
 * comes either from the destructor, which silences the runtime, or from the system destroying the
 * window, which reaches Gone.
 */
#include "runtime/win32/main_window.h"

#include <utility>

#include "runtime/runtime.h"
#include "runtime/win32/colours.h"
#include "runtime/win32/edit_box_control.h"

namespace runtime::win32 {
namespace {

// The class is registered by whichever window is created first.
void EnsureWindowClass(HINSTANCE instance, WNDPROC procedure) {
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof existing;
  // The class already exists once an earlier window registered it.
  if (GetClassInfoExW(instance, kWindowClass, &existing)) return;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  // CS_DBLCLKS lets double-clicks arrive as messages of their own.
  wc.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
  wc.lpfnWndProc = procedure;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = kWindowClass;
  RegisterClassExW(&wc);
}

}  // namespace

Win32NativeWindow::Win32NativeWindow(Runtime& runtime, WindowId window, Colour backColour)
    : runtime_(runtime), window_(window), backColour_(backColour) {}

Win32NativeWindow::~Win32NativeWindow() {
  // The runtime is letting go of the window: it must not hear of its end.
  if (HWND hwnd = std::exchange(hwnd_, nullptr)) {
    // With the user data cleared, WindowProc sends the destroy messages to DefWindowProcW, so Gone
    // and the runtime are never reached.
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    DestroyWindow(hwnd);
  }
  FreeIcons();
}

DWORD Win32NativeWindow::Create(const std::wstring& title, const NativeStyle& style,
                                const RECT& outer) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  EnsureWindowClass(instance, &WindowProc);
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  // `this` travels as the creation parameter and is bound to the handle at WM_NCCREATE.
  HWND hwnd = CreateWindowExW(style.exStyle, kWindowClass, title.c_str(), style.style, outer.left,
                              outer.top, width, height, nullptr, nullptr, instance, this);
  if (hwnd == nullptr) return GetLastError();
  RECT placed;
  GetWindowRect(hwnd, &placed);
  // If the system placed or sized the window differently during creation, it is moved back to
  // `outer`.
  if (!EqualRect(&placed, &outer)) {
    SetWindowPos(hwnd, nullptr, outer.left, outer.top, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
  return 0;
}

void Win32NativeWindow::SetIcons(HICON big, HICON small) {
  // Earlier icons are destroyed before the new ones take their place, since the window owns both.
  FreeIcons();
  bigIcon_ = big;
  smallIcon_ = small;
  SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
  SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
}

void Win32NativeWindow::FreeIcons() {
  if (bigIcon_ != nullptr) DestroyIcon(std::exchange(bigIcon_, nullptr));
  if (smallIcon_ != nullptr) DestroyIcon(std::exchange(smallIcon_, nullptr));
}

void Win32NativeWindow::AddControl(std::unique_ptr<Control> control) {
  const UnitId unit = control->unit();
  // A control already under this unit is replaced and destroyed.
  controls_[unit] = std::move(control);
}

void Win32NativeWindow::Show() {
  if (hwnd_ == nullptr) return;
  ShowWindow(hwnd_, SW_SHOW);
  SetForegroundWindow(hwnd_);
}

void Win32NativeWindow::FocusControl(UnitId unit) {
  if (Control* target = control(unit); target != nullptr && target->hwnd() != nullptr) {
    SetFocus(target->hwnd());
  }
}

std::optional<UnitId> Win32NativeWindow::FocusedControl() const {
  if (hwnd_ == nullptr) return std::nullopt;
  // The focus is on one of this window's own controls.
  if (auto unit = unitOf(GetFocus())) return unit;
  // While another window is active, the control that had the focus here last.
  if (GetActiveWindow() != hwnd_) return lastFocused_;
  // Active, but with the focus on no control of this window.
  return std::nullopt;
}

void Win32NativeWindow::RequestClose() {
  // Posted rather than sent, so the close runs later from the message loop, not inside the caller.
  if (hwnd_ != nullptr) PostMessageW(hwnd_, WM_CLOSE, 0, 0);
}

NativeEditBox* Win32NativeWindow::EditBox(UnitId unit) {
  // Null when the unit is missing or is not an edit box.
  return dynamic_cast<EditBoxControl*>(control(unit));
}

Control* Win32NativeWindow::control(UnitId unit) const {
  const auto it = controls_.find(unit);
  // Once the window is gone, no control is given out, although controls_ still holds them.
  return hwnd_ != nullptr && it != controls_.end() ? it->second.get() : nullptr;
}

std::optional<UnitId> Win32NativeWindow::unitOf(HWND hwnd) const {
  const Control* target = Control::FromHandle(hwnd);
  if (target == nullptr) return std::nullopt;
  const auto it = controls_.find(target->unit());
  // The control found through the handle must be the very one stored here, so a control of another
  // window with the same unit does not match.
  if (it == controls_.end() || it->second.get() != target) return std::nullopt;
  return target->unit();
}

bool Win32NativeWindow::ChildNotification(UINT message, WPARAM wParam, LPARAM lParam,
                                          LRESULT& result) {
  // For WM_COMMAND and WM_CTLCOLOR* alike, lParam carries the child's handle.
  HWND from = reinterpret_cast<HWND>(lParam);
  const auto unit = unitOf(from);
  if (!unit) return false;
  Control* source = controls_.at(*unit).get();
  if (message == WM_COMMAND) {
    const UINT code = HIWORD(wParam);
    if (source->kind() == Kind::EditBox && code == EN_CHANGE) {
      // Before MarkBuilt, changes such as the initial text set during creation do not reach the
      // runtime.
      if (built_) runtime_.EditBoxChanged(window_, *unit);
    } else if (source->kind() == Kind::Button && code == BN_CLICKED) {
      runtime_.DeliverEvent(window_, *unit, event::kClick);
    }
    // Every command from one of its own controls is consumed, whatever its code.
    result = 0;
    return true;
  }
  // Read-only and disabled edit boxes ask with WM_CTLCOLORSTATIC.
  if (auto* box = dynamic_cast<EditBoxControl*>(source)) {
    result = reinterpret_cast<LRESULT>(box->PrepareColours(reinterpret_cast<HDC>(wParam)));
    return true;
  }
  // Controls of other kinds get the default colours through DefWindowProcW.
  return false;
}

Win32NativeWindow* Win32NativeWindow::FromHandle(HWND hwnd) {
  // Checking the procedure first means another window's user data is never read as a pointer.
  if (hwnd == nullptr ||
      GetWindowLongPtrW(hwnd, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&WindowProc)) {
    return nullptr;
  }
  return reinterpret_cast<Win32NativeWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

LRESULT CALLBACK Win32NativeWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<Win32NativeWindow*>(
        reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<Win32NativeWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  // Messages that arrive before WM_NCCREATE, or after the binding is cleared, go to the default
  // procedure.
  if (self == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    // The default handling runs first, and the binding is cleared before Gone, because the runtime
    // may delete `self` there.
    const LRESULT result = DefWindowProcW(hwnd, message, wParam, lParam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    self->Gone();  // the runtime lets go of `self` there
    return result;
  }
  return self->Handle(message, wParam, lParam);
}

LRESULT Win32NativeWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(hwnd_, &client);
      auto dc = reinterpret_cast<HDC>(wParam);
      SetDCBrushColor(dc, ToColorRef(backColour_));
      FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
      // Nonzero tells the system the background is erased.
      return 1;
    }
    case WM_COMMAND:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC: {
      LRESULT result = 0;
      if (ChildNotification(message, wParam, lParam, result)) return result;
      break;
    }
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        runtime_.WindowDeactivated(window_);
      } else if (HIWORD(wParam) == 0) {  // not while minimised
        Activated();
      }
      return 0;
    case WM_SETFOCUS:
      // Gaining the focus also counts as activation for the runtime.
      runtime_.WindowActivated(window_);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

void Win32NativeWindow::Activated() {
  runtime_.WindowActivated(window_);
  // With no control to take it, the focus stays with the window, as the system would leave it.
  if (hwnd_ != nullptr && !unitOf(GetFocus())) SetFocus(hwnd_);
}

void Win32NativeWindow::Gone() {
  // Cleared first, so control(), Show and RequestClose do nothing from here on; the runtime is
  // told last.
  hwnd_ = nullptr;
  FreeIcons();
  runtime_.NativeWindowDestroyed(window_);
}

}  // namespace runtime::win32

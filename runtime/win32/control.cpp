/*
 * Wraps each native child control by swapping its window procedure for SubclassProc, which finds
 * the Control through the window's user data and routes messages to Handle. CreateNative installs
 * both. The destructor, or WM_NCDESTROY if the window goes first, restores the original procedure
 * and clears the user data. Handle reports focus changes to the host after the native control has
 * taken them. It passes notifications meant for nested controls back to them, and sends everything
 * else to the original procedure.
 */
#include "runtime/win32/control.h"

#include "runtime/win32/system_error.h"
#include "runtime/win32/window.h"

namespace runtime::win32 {

Control::Control(Window& owner, const RegisteredUnit& unit)
    : owner_(owner),
      host_(owner.host()),
      window_(owner.Id()),
      unit_(unit.id()),
      takesFocus_(TakesFocus(unit.kind())) {}

Control::~Control() {
  // The subclass is removed before DestroyWindow, so the destruction messages, WM_NCDESTROY
  // included, reach the original procedure and never this object while it is being destroyed.
  if (HWND hwnd = hwnd_) {
    SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    hwnd_ = nullptr;
    DestroyWindow(hwnd);
  }
}

Control* Control::FromHandle(HWND hwnd) {
  // Only a window whose procedure is SubclassProc is known to hold a Control pointer in its user
  // data; any other window's slot may hold anything.
  if (hwnd == nullptr ||
      GetWindowLongPtrW(hwnd, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&SubclassProc)) {
    return nullptr;
  }
  return reinterpret_cast<Control*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

Result<void> Control::CreateNative(HWND parent, const wchar_t* className, const std::wstring& text,
                                   std::uint32_t style, const Geometry& g, int id) {
  HWND hwnd = CreateWindowExW(0, className, text.c_str(), style, g.left, g.top, g.width, g.height,
                              parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                              GetModuleHandleW(nullptr), nullptr);
  if (hwnd == nullptr) return LastSystemError();
  hwnd_ = hwnd;
  // The user data is set before the procedure is swapped, so SubclassProc finds its object from
  // the first message it gets.
  SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  original_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SubclassProc)));
  // A stock font, which the control does not own and which needs no deleting.
  SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
  return {};
}

void Control::PlaceBelow(NativeControl* above) {
  // A null sibling, or one that is not a Control, puts this control at the top of the z order.
  const auto* sibling = dynamic_cast<const Control*>(above);
  SetWindowPos(hwnd_, sibling != nullptr ? sibling->Hwnd() : HWND_TOP, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Control::Show() { ShowWindow(hwnd_, SW_SHOWNA); }

void Control::TakeFocus(FocusCause cause) {
  // The keyboard has been used: the window shows its focus cues from now on, as the dialog
  // manager shows them on Tab.
  if (cause == FocusCause::Keyboard) {
    SendMessageW(GetAncestor(hwnd_, GA_ROOT), WM_CHANGEUISTATE,
                 MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
  }
  SetFocus(hwnd_);
}

void Control::OpenContextMenu() {
  SendMessageW(hwnd_, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd_), static_cast<LPARAM>(-1));
}

bool Control::Notified(UINT, WPARAM, LRESULT&) { return false; }

LRESULT Control::CallOriginal(UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcW(original_, hwnd_, message, wParam, lParam);
}

LRESULT Control::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETFOCUS:
      // A control that takes no focus hands it straight back to the window that lost it (wParam).
      // With no such window it keeps nothing either way. The original procedure and the host never
      // see this WM_SETFOCUS.
      if (!takesFocus_) {
        if (wParam != 0) SetFocus(reinterpret_cast<HWND>(wParam));
        return 0;
      }
      [[fallthrough]];
    case WM_KILLFOCUS: {
      // The host hears of the change only after the native control has handled it.
      const LRESULT result = CallOriginal(message, wParam, lParam);
      host_.ControlFocusChanged(window_, unit_, message == WM_SETFOCUS);
      return result;
    }
    case WM_COMMAND:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC: {
      // Notifications of controls placed inside this one go back to those controls too.
      LRESULT result = 0;
      if (Window::HandBack(message, wParam, lParam, result)) return result;
      break;
    }
    default:
      break;
  }
  return CallOriginal(message, wParam, lParam);
}

LRESULT CALLBACK Control::SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* control = reinterpret_cast<Control*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  // Without user data there is no object to route to, so the default procedure answers.
  if (control == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  if (message != WM_NCDESTROY) return control->Handle(message, wParam, lParam);
  // On WM_NCDESTROY the subclass is removed before the original procedure runs. Then hwnd_ is
  // cleared and Gone lets the class free what depends on the window, so the later destructor finds
  // no window and does nothing native.
  const WNDPROC original = control->original_;
  SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
  SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
  const LRESULT result = CallWindowProcW(original, hwnd, message, wParam, lParam);
  control->hwnd_ = nullptr;
  control->Gone();
  return result;
}

}  // namespace runtime::win32

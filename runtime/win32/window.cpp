/*
 * Implements the runtime's top-level window on Windows. Create registers the window class once and
 * passes `this` as the creation parameter; WindowProc stores that pointer in the window's user
 * data at WM_NCCREATE and sends every later message to Handle. At WM_NCDESTROY the pointer is
 * cleared and Gone tells the host. Controls are made through the kControlMakers table and kept in
 * controls_ by unit, and the notifications they send their parent are handed back to them. Icons
 * are counted in the shared NativeObjects tally, which Handle gives out in answer to a registered
 * message.
 */
#include "runtime/win32/window.h"

#include <utility>

#include "runtime/win32/button.h"
#include "runtime/win32/colours.h"
#include "runtime/win32/edit_box.h"
#include "runtime/win32/system_error.h"

namespace runtime::win32 {
namespace {

// The controls this binding makes: a kind's control is its class, in a file of its own, and a
// row here.
constexpr ControlMaker<ControlFactory> kControlMakers[] = {
    {Kind::EditBox, &MakeControlOf<EditBox>},
    {Kind::Button, &MakeControlOf<Button>},
};

// The class is registered by whichever window is created first.
void EnsureWindowClass(HINSTANCE instance, WNDPROC procedure) {
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof existing;
  // GetClassInfoExW succeeds once the class exists, so only the first window registers it.
  if (GetClassInfoExW(instance, kWindowClass, &existing)) return;
  // No background brush is set; WM_ERASEBKGND in Handle paints the back colour instead.
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
  wc.lpfnWndProc = procedure;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = kWindowClass;
  RegisterClassExW(&wc);
}

}  // namespace

Window::Window(Host& host, ComApartment& apartment, WindowId window, Colour backColour)
    : host_(host), apartment_(apartment), window_(window), backColour_(backColour) {}

Window::~Window() {
  if (HWND hwnd = std::exchange(hwnd_, nullptr)) {
    // User data is cleared before DestroyWindow, so WindowProc finds no window and Gone never runs
    // and never tells the host.
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    DestroyWindow(hwnd);
  }
  FreeIcons();
}

Result<void> Window::Create(const std::wstring& title, const windows_styles::NativeStyle& style,
                            const RECT& outer) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  EnsureWindowClass(instance, &WindowProc);
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  // `this` travels as the creation parameter and is stored by WindowProc at WM_NCCREATE, before
  // CreateWindowExW returns.
  HWND hwnd = CreateWindowExW(style.exStyle, kWindowClass, title.c_str(), style.style, outer.left,
                              outer.top, width, height, nullptr, nullptr, instance, this);
  if (hwnd == nullptr) return LastSystemError();
  RECT placed;
  GetWindowRect(hwnd, &placed);
  // Whatever rectangle the system gave the window, it is set again so the outer rectangle is
  // exactly `outer`.
  if (!EqualRect(&placed, &outer)) {
    SetWindowPos(hwnd, nullptr, outer.left, outer.top, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // The stock GUI font needs no freeing; lParam 0 asks for no redraw.
  SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
  return {};
}

void Window::SetIcons(HICON big, HICON small) {
  // Old icons are destroyed and uncounted first, so a replacement leaves the tally right;
  // SetIcons(a, nullptr) counts one object.
  FreeIcons();
  bigIcon_ = big;
  smallIcon_ = small;
  if (big != nullptr) objects_->Made();
  if (small != nullptr) objects_->Made();
  SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
  SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
}

void Window::FreeIcons() {
  // std::exchange nulls each handle, so the destructor's call after Gone's destroys and uncounts
  // nothing twice.
  for (HICON* icon : {&bigIcon_, &smallIcon_}) {
    if (*icon == nullptr) continue;
    DestroyIcon(std::exchange(*icon, nullptr));
    objects_->Freed();
  }
}

Result<NativeControl*> Window::MakeControl(const RegisteredUnit& unit, NativeControl* parent) {
  HWND parentHwnd = hwnd_;
  // The parent must be a Control; a dynamic_cast to a reference throws std::bad_cast otherwise.
  if (parent != nullptr) parentHwnd = dynamic_cast<const Control&>(*parent).Hwnd();
  // Control identifiers number the controls in the order they are made.
  const int id = static_cast<int>(controls_.size()) + 1;
  Result<std::unique_ptr<Control>> made =
      MakeControlOfKind<ControlFactory>(kControlMakers, unit.kind(), *this, unit, parentHwnd, id);
  RUNTIME_RETURN_IF_FAILED(made);
  // The pointer is taken before the move; controls_ owns the control from here on.
  Control* control = made->get();
  controls_[unit.id()] = std::move(*made);
  return control;
}

void Window::Show() {
  if (hwnd_ == nullptr) return;
  ShowWindow(hwnd_, SW_SHOW);
  SetForegroundWindow(hwnd_);
}

NativeControl* Window::FocusedControl() const {
  Control* focused = Control::FromHandle(GetFocus());
  if (focused == nullptr) return nullptr;
  const auto it = controls_.find(focused->Unit());
  // The control must be stored under its own unit in this window, so the focus in another window
  // gives null.
  return it != controls_.end() && it->second.get() == focused ? focused : nullptr;
}

void Window::RequestClose() {
  // Posted, not sent: the close runs later from the message loop, not inside the caller.
  if (hwnd_ != nullptr) PostMessageW(hwnd_, WM_CLOSE, 0, 0);
}

bool Window::HandBack(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  // For WM_COMMAND and WM_CTLCOLOR* the lParam is the sending control's handle; a menu command's
  // lParam is 0 and finds no control.
  Control* from = Control::FromHandle(reinterpret_cast<HWND>(lParam));
  return from != nullptr && from->Notified(message, wParam, result);
}

Window* Window::FromHandle(HWND hwnd) {
  // Only windows whose procedure is WindowProc carry a Window pointer in their user data.
  if (hwnd == nullptr ||
      GetWindowLongPtrW(hwnd, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&WindowProc)) {
    return nullptr;
  }
  return reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

LRESULT CALLBACK Window::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self =
        static_cast<Window*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  // Messages before WM_NCCREATE find no user data and get default handling.
  if (self == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    const LRESULT result = DefWindowProcW(hwnd, message, wParam, lParam);
    // Clearing first keeps any later message away from `self`, which is not touched after Gone.
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    self->Gone();  // the runtime lets go of `self` there
    return result;
  }
  return self->Handle(message, wParam, lParam);
}

LRESULT Window::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  static const UINT objectsMessage = RegisterWindowMessageW(kNativeObjectsMessage);
  // RegisterWindowMessageW gives 0 on failure; the check keeps WM_NULL, which is 0, from being
  // answered with the count.
  if (message == objectsMessage && objectsMessage != 0) return objects_->Held();
  switch (message) {
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(hwnd_, &client);
      auto dc = reinterpret_cast<HDC>(wParam);
      // The stock DC brush takes its colour from the device context, so no brush is made or freed
      // per erase; returning 1 says the background is erased.
      SetDCBrushColor(dc, ToColorRef(backColour_));
      FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
      return 1;
    }
    case WM_COMMAND:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC: {
      LRESULT result = 0;
      // A notification no control takes gets the default handling below.
      if (HandBack(message, wParam, lParam, result)) return result;
      break;
    }
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        host_.WindowDeactivated(window_);
      } else if (HIWORD(wParam) == 0) {  // not while minimised
        Activated();
      }
      return 0;
    case WM_SETFOCUS:
      host_.WindowActivated(window_);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

void Window::Activated() {
  host_.WindowActivated(window_);
  // With no control to take it, the focus stays with the window, as the system would leave it.
  if (hwnd_ != nullptr && FocusedControl() == nullptr) SetFocus(hwnd_);
}

void Window::Gone() {
  hwnd_ = nullptr;
  // hwnd_ is cleared first, so Show and RequestClose do nothing afterwards; the host is told last.
  FreeIcons();
  host_.NativeWindowDestroyed(window_);
}

}  // namespace runtime::win32

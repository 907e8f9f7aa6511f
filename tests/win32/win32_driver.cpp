// The test driver over the Win32 binding, in process under the test program's own message
// pump: messages go through the same key routing as the binding's message loop.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <stdexcept>

#include "runtime/win32/binding.h"
#include "runtime/win32/control.h"
#include "runtime/win32/keys.h"
#include "runtime/win32/text_codec.h"
#include "runtime/win32/window.h"
#include "tests/driver/driver.h"

namespace driver {
namespace {

using runtime::win32::Window;

// Takes and dispatches what is queued, as the binding's message loop does, until the queue is
// empty: what handling a message posts or sends is taken in the same pass.
void Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (runtime::win32::RouteKeyMessage(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// Holds the modifier keys down in the thread's key state while it lives.
class HeldModifiers {
 public:
  explicit HeldModifiers(const runtime::Modifiers& modifiers) {
    GetKeyboardState(saved_);
    BYTE state[256];
    GetKeyboardState(state);
    const auto hold = [&state](bool down, int key, int left) {
      const BYTE value = down ? 0x80 : 0x00;
      state[key] = value;
      state[left] = value;
    };
    hold(modifiers.ctrl, VK_CONTROL, VK_LCONTROL);
    hold(modifiers.alt, VK_MENU, VK_LMENU);
    hold(modifiers.shift, VK_SHIFT, VK_LSHIFT);
    SetKeyboardState(state);
  }
  ~HeldModifiers() { SetKeyboardState(saved_); }
  HeldModifiers(const HeldModifiers&) = delete;
  HeldModifiers& operator=(const HeldModifiers&) = delete;

 private:
  BYTE saved_[256];
};

WPARAM VirtualKey(Key key, char character) {
  switch (key) {
    case Key::Tab:
      return VK_TAB;
    case Key::Enter:
      return VK_RETURN;
    case Key::Escape:
      return VK_ESCAPE;
    case Key::F1:
      return VK_F1;
    case Key::F4:
      return VK_F4;
    case Key::Left:
      return VK_LEFT;
    case Key::Right:
      return VK_RIGHT;
    case Key::Home:
      return VK_HOME;
    case Key::End:
      return VK_END;
    case Key::Space:
      return VK_SPACE;
    case Key::KeypadDigit:
      return VK_NUMPAD0 + static_cast<WPARAM>(character - '0');
    case Key::Character:
      break;
  }
  if (character >= 'a' && character <= 'z') return static_cast<WPARAM>(character - 'a' + 'A');
  return static_cast<WPARAM>(character);
}

class Win32Driver final : public BindingDriver<runtime::win32::Win32Binding> {
 public:
  using BindingDriver::BindingDriver;
  ~Win32Driver() override {
    runtime().EndProgram();
    ProcessEvents();
  }

  void Click(runtime::UnitId unit) override {
    RECT rect;
    GetWindowRect(control(unit), &rect);
    PressAt(control(unit), (rect.right - rect.left) / 2, (rect.bottom - rect.top) / 2);
  }

  void PressMouseAt(runtime::UnitId unit, int x, int y) override { PressAt(control(unit), x, y); }

  void Press(Key key, runtime::Modifiers modifiers, char character) override {
    const HeldModifiers held(modifiers);
    const WPARAM code = VirtualKey(key, character);
    const LPARAM scan =
        static_cast<LPARAM>(MapVirtualKeyW(static_cast<UINT>(code), MAPVK_VK_TO_VSC)) << 16;
    const LPARAM alt = modifiers.alt ? (1 << 29) : 0;
    HWND target = keyTarget();
    // With Alt held (and without Ctrl) the system reports keys as system keys.
    const bool system = modifiers.alt && !modifiers.ctrl;
    Deliver(target, system ? WM_SYSKEYDOWN : WM_KEYDOWN, code, 1 | scan | alt);
    Deliver(target, system ? WM_SYSKEYUP : WM_KEYUP, code,
            static_cast<LPARAM>(1 | scan | alt | (1 << 30) | (1u << 31)));
    ProcessEvents();
  }

  void Type(const std::string& utf8) override {
    for (const wchar_t unit : runtime::win32::FromUtf8(utf8)) {
      PostMessageW(keyTarget(), WM_CHAR, unit, 1);
      ProcessEvents();
    }
  }

  void Paste(const std::string& utf8) override {
    const std::wstring text = runtime::win32::FromUtf8(utf8);
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory == nullptr) throw std::runtime_error("no memory for the clipboard");
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    if (!OpenClipboard(nullptr)) {
      GlobalFree(memory);
      throw std::runtime_error("the clipboard cannot be opened");
    }
    EmptyClipboard();
    if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) GlobalFree(memory);
    CloseClipboard();
    Press(Key::Character, {.ctrl = true}, 'v');
  }

  std::size_t LongestLine() const override { return runtime::NativeEditBox::kMaxCharacters; }

  void ProcessEvents() override { Pump(); }

  // The thread waits for a message to arrive, or a moment: news from the system (activation,
  // through the window server) comes in its own time.
  void AwaitNews(std::chrono::milliseconds atMost) override {
    MsgWaitForMultipleObjectsEx(0, nullptr,
                                static_cast<DWORD>(std::min<long long>(atMost.count(), 20)),
                                QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  }

  void SwitchAwayAndBack() override {
    HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 50,
                                 50, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetForegroundWindow(other);
    SetActiveWindow(other);
    const bool away = WaitUntil([other] { return GetActiveWindow() == other; });
    if (Window* n = native()) {
      SetForegroundWindow(n->Hwnd());
      SetActiveWindow(n->Hwnd());
    }
    const bool back = WaitUntil([this] { return WindowActive(); });
    DestroyWindow(other);
    ProcessEvents();
    if (!away || !back) throw std::runtime_error("the activation did not go away and back");
  }

  bool WindowActive() override {
    Window* n = native();
    return n != nullptr && n->Hwnd() != nullptr && GetActiveWindow() == n->Hwnd();
  }

  std::string ShownText(runtime::UnitId unit) override {
    return runtime::win32::ToGbk(WindowText(control(unit)));
  }

  std::string ShownUtf8(runtime::UnitId unit) override {
    const std::wstring text = WindowText(control(unit));
    const int size = static_cast<int>(text.size());
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(std::max(length, 0)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(), length, nullptr, nullptr);
    return utf8;
  }

 private:
  Window* native() { return dynamic_cast<Window*>(inspector().LoadedNativeWindow(window_)); }
  HWND control(runtime::UnitId unit) {
    auto* c = dynamic_cast<runtime::win32::Control*>(inspector().LoadedControl(window_, unit));
    if (c == nullptr || c->Hwnd() == nullptr) throw std::logic_error("no such control");
    return c->Hwnd();
  }
  HWND keyTarget() {
    if (HWND focus = GetFocus()) return focus;
    Window* n = native();
    if (n == nullptr) throw std::logic_error("no window");
    return n->Hwnd();
  }

  static std::wstring WindowText(HWND hwnd) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
  }

  // The key message as the message loop would take it.
  static void Deliver(HWND target, UINT kind, WPARAM code, LPARAM data) {
    MSG message{};
    message.hwnd = target;
    message.message = kind;
    message.wParam = code;
    message.lParam = data;
    message.time = GetTickCount();
    if (runtime::win32::RouteKeyMessage(message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }

  // A left-button press and release at (x, y) of the window's rectangle, sent where the
  // system sends it: to the client area, or as a non-client press where the window says the
  // point is not client.
  void PressAt(HWND hwnd, int x, int y) {
    RECT rect;
    GetWindowRect(hwnd, &rect);
    POINT point{rect.left + x, rect.top + y};
    const LPARAM screen = MAKELPARAM(point.x, point.y);
    const auto hit = static_cast<WPARAM>(SendMessageW(hwnd, WM_NCHITTEST, 0, screen));
    if (hit == HTCLIENT) {
      ScreenToClient(hwnd, &point);
      const LPARAM client = MAKELPARAM(point.x, point.y);
      PostMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, client);
      PostMessageW(hwnd, WM_LBUTTONUP, 0, client);
    } else {
      PostMessageW(hwnd, WM_NCLBUTTONDOWN, hit, screen);
      PostMessageW(hwnd, WM_NCLBUTTONUP, hit, screen);
    }
    ProcessEvents();
  }
};

}  // namespace

std::unique_ptr<Driver> Driver::Create(const runtime::ApplicationDescription& description) {
  return std::make_unique<Win32Driver>(description);
}

}  // namespace driver

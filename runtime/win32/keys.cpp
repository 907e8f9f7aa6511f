#include "runtime/win32/keys.h"

#include "runtime/win32/window.h"

namespace runtime::win32 {
namespace {

bool Down(int key) { return (GetKeyState(key) & 0x8000) != 0; }

}  // namespace

KeyPress TranslateKey(const MSG& message) {
  // A system key press with the context bit set is made with Alt held (F10 alone is one too).
  const bool altContext = message.message == WM_SYSKEYDOWN && (message.lParam & (1 << 29)) != 0;
  return KeyOfVirtualKey(static_cast<unsigned>(message.wParam),
                         {Down(VK_CONTROL), altContext || Down(VK_MENU), Down(VK_SHIFT)});
}

bool RouteKeyMessage(const MSG& message) {
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
  if (message.hwnd == nullptr) return false;
  Window* window = Window::FromHandle(GetAncestor(message.hwnd, GA_ROOT));
  if (window == nullptr) return false;
  // Shift+F10 is used up by the rules, asking the focused control for its context menu: its
  // default handling would also arm F10's menu mode for the key's release, and on a control with
  // no context menu (a button) the window went silently into keyboard mode on its system menu.
  return window->host().HandleKey(window->Id(), TranslateKey(message));
}

}  // namespace runtime::win32

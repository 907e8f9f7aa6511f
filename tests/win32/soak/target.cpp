/*
 * Reads and pokes the program's main window from another process. The constructor pairs the
 * window's child controls, taken in z order, with the registered units that follow the window's
 * own unit. This fills the unit-to-handle map that every per-control query goes through. Text,
 * length, object count, cancelling and settling all use SendMessageTimeoutW with the same long
 * limit, so a busy program delays the soak by at most that limit. Thread modes come from
 * GetGUIThreadInfo, and open menus come from enumerating the top-level windows of the program's
 * thread.
 */
#include "tests/win32/soak/target.h"

#include "app/main_window.h"
#include "runtime/registry.h"
#include "runtime/win32/native_objects.h"

namespace soak {
namespace {

// How long the program may take to answer. A program that has not taken its messages for five
// seconds counts as hung to the system, which a busy one under load is (Wine's edit control
// takes seconds over a long line): the bound is this limit, not the system's guess.
constexpr UINT kAnswerLimitMs = 30000;
constexpr UINT kAnswerFlags = SMTO_NORMAL;

// Reads the registry description on the first call only and keeps it for the rest of the process's
// life.
const runtime::RegisteredWindow& MainWindow() {
  static const auto read = runtime::Registry::Read(app::MainDescription());
  return *read->window(app::kMainWindow);
}

struct MenuSearch {
  DWORD thread;
  std::vector<HWND> menus;
};

// EnumWindows callback that keeps the visible windows of the searched thread whose class is the
// system popup-menu class "#32768". Returning TRUE lets the enumeration go on. A class name longer
// than the 16-character buffer is cut short and cannot match.
BOOL CALLBACK CollectMenu(HWND hwnd, LPARAM data) {
  auto& search = *reinterpret_cast<MenuSearch*>(data);
  wchar_t name[16] = {};
  GetClassNameW(hwnd, name, 16);
  if (GetWindowThreadProcessId(hwnd, nullptr) == search.thread && IsWindowVisible(hwnd) &&
      std::wstring(name) == L"#32768") {
    search.menus.push_back(hwnd);
  }
  return TRUE;
}

}  // namespace

// The index starts at 1 because unit 0 is the window itself. The walk stops when either the
// children or the units run out, so extra children are ignored and units without a child stay
// unmapped (see Complete). Button units go to buttons_ and every other kind goes to boxes_.
Target::Target(HANDLE process, HWND window) : process_(process), window_(window) {
  const runtime::RegisteredWindow& registered = MainWindow();
  std::size_t index = 1;
  for (HWND c = GetWindow(window, GW_CHILD); c != nullptr && index < registered.units.size();
       c = GetWindow(c, GW_HWNDNEXT), ++index) {
    const runtime::RegisteredUnit& unit = registered.units[index];
    controls_[unit.id()] = c;
    (unit.kind() == runtime::Kind::Button ? buttons_ : boxes_).push_back(unit.id());
  }
}

// True only when every unit except the window got a child; for example, a description of 12 units
// needs 11 mapped controls.
bool Target::Complete() const { return controls_.size() == MainWindow().units.size() - 1; }

// Asks for the length first and allocates one more character for the terminator that WM_GETTEXT
// writes. The answer is the count of characters copied, so the string is cut to it. A text that
// grew between the two messages comes back truncated. If the length query times out, the buffer
// holds only the terminator.
std::wstring Target::Text(runtime::UnitId unit) const {
  const std::size_t length = TextLength(unit);
  std::wstring text(length + 1, L'\0');
  DWORD_PTR got = 0;
  if (!SendMessageTimeoutW(Control(unit), WM_GETTEXT, text.size(),
                           reinterpret_cast<LPARAM>(text.data()), kAnswerFlags, kAnswerLimitMs,
                           &got)) {
    return L"<no answer>";
  }
  text.resize(got);
  return text;
}

// On a timeout the length stays 0.
std::size_t Target::TextLength(runtime::UnitId unit) const {
  DWORD_PTR length = 0;
  SendMessageTimeoutW(Control(unit), WM_GETTEXTLENGTH, 0, 0, kAnswerFlags, kAnswerLimitMs, &length);
  return length;
}

// Uses the window rectangle, which is already in screen coordinates. Halving truncates toward
// zero, so left 10 and right 25 give x 17.
POINT Target::Centre(runtime::UnitId unit) const {
  RECT rect;
  GetWindowRect(Control(unit), &rect);
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

RECT Target::ClientOnScreen() const {
  RECT client;
  GetClientRect(window_, &client);
  // The RECT's two corners are converted as two POINTs from client to screen coordinates.
  MapWindowPoints(window_, nullptr, reinterpret_cast<POINT*>(&client), 2);
  return client;
}

int Target::HeldObjects() const {
  // The message number comes from registering a shared name, so both processes get the same value.
  // It is registered once per process.
  static const UINT message = RegisterWindowMessageW(runtime::win32::kNativeObjectsMessage);
  DWORD_PTR held = 0;
  if (!SendMessageTimeoutW(window_, message, 0, 0, kAnswerFlags, kAnswerLimitMs, &held)) {
    return -1;
  }
  return static_cast<int>(held);
}

bool Target::ClickTaken(runtime::UnitId unit) const {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  // If the thread's state cannot be read, the click counts as not taken.
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window_, nullptr), &info)) return false;
  // Focus alone is not enough: while the control still holds the mouse capture, the button release
  // has not been handled yet.
  return info.hwndFocus == Control(unit) && info.hwndCapture == nullptr;
}

DWORD Target::ThreadModes() const {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  // Returns 0 when the state cannot be read, which reads as no mode at all.
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window_, nullptr), &info)) return 0;
  return info.flags;
}

bool Target::InMenu() const {
  // Any one of the three menu flags counts as being in a menu.
  return (ThreadModes() & (GUI_INMENUMODE | GUI_POPUPMENUMODE | GUI_SYSTEMMENUMODE)) != 0;
}

void Target::CancelModes() const {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  // If this call fails, info stays zeroed, so the owner falls back to the main window.
  GetGUIThreadInfo(GetWindowThreadProcessId(window_, nullptr), &info);
  HWND owner = info.hwndMenuOwner != nullptr ? info.hwndMenuOwner : window_;
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(owner, WM_CANCELMODE, 0, 0, kAnswerFlags, kAnswerLimitMs, &ignored);
}

bool Target::Settle() const {
  DWORD_PTR ignored = 0;
  // A sent WM_NULL returns only after the program's thread has handled the messages sent to it
  // before.
  if (!SendMessageTimeoutW(window_, WM_NULL, 0, 0, kAnswerFlags, kAnswerLimitMs, &ignored)) {
    return false;
  }
  // WaitForInputIdle returns 0 only when the process is waiting for input with none pending. A
  // timeout or failure gives false.
  return WaitForInputIdle(process_, kAnswerLimitMs) == 0;
}

std::vector<HWND> Target::OpenMenus() const {
  // The search is limited to the thread that owns the main window, which is the one that creates
  // its menus.
  MenuSearch search{GetWindowThreadProcessId(window_, nullptr), {}};
  EnumWindows(&CollectMenu, reinterpret_cast<LPARAM>(&search));
  return search.menus;
}

}  // namespace soak

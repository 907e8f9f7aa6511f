// Real keyboard input that must not leave the window in a menu mode nobody can see, and the
// window's own count of the system objects it holds.
#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "runtime/win32/native_objects.h"
#include "runtime/win32/window.h"
#include "tests/win32/loaded_window_test.h"

namespace {

using runtime::UnitId;

class LoadedMainWindow : public win32_tests::LoadedWindowTest {
 protected:
  void SetUp() override { Load(app::MainDescription(), app::kMainWindow); }
};

// What a look from inside the thread's message handling finds: a menu mode, a popup shown; and
// whether a look came once every key of the press had been taken from the queue, by whichever
// loop took it, a menu's included: by then any menu the keys open is open.
struct MenuSeen {
  bool menuMode = false;
  bool popupShown = false;
  bool keysTaken = false;
  bool lookedAfterKeys = false;
};
MenuSeen seen;

// Sees each message the thread takes; Shift's release is the press's last key.
LRESULT CALLBACK WatchKeys(int code, WPARAM removal, LPARAM data) {
  const MSG& message = *reinterpret_cast<const MSG*>(data);
  if (code == HC_ACTION && removal == PM_REMOVE &&
      (message.message == WM_KEYUP || message.message == WM_SYSKEYUP) &&
      message.wParam == VK_SHIFT) {
    seen.keysTaken = true;
  }
  return CallNextHookEx(nullptr, code, removal, data);
}

BOOL CALLBACK FindPopupMenu(HWND hwnd, LPARAM) {
  wchar_t name[16] = {};
  GetClassNameW(hwnd, name, 16);
  if (GetWindowThreadProcessId(hwnd, nullptr) == GetCurrentThreadId() && IsWindowVisible(hwnd) &&
      std::wstring(name) == L"#32768") {
    seen.popupShown = true;
  }
  return TRUE;
}

// Runs inside whichever loop takes the messages, a menu's included; ends any menu it finds.
void CALLBACK LookForMenus(HWND, UINT, UINT_PTR, DWORD) {
  const bool afterKeys = seen.keysTaken;
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (GetGUIThreadInfo(GetCurrentThreadId(), &info) && (info.flags & GUI_INMENUMODE) != 0) {
    seen.menuMode = true;
    EnumWindows(&FindPopupMenu, 0);
    EndMenu();
  }
  if (afterKeys) seen.lookedAfterKeys = true;
}

void PressShiftF10() {
  std::vector<INPUT> inputs(4);
  const WORD keys[] = {VK_SHIFT, VK_F10, VK_F10, VK_SHIFT};
  for (int i = 0; i < 4; ++i) {
    inputs[i].type = INPUT_KEYBOARD;
    inputs[i].ki.wVk = keys[i];
    inputs[i].ki.dwFlags = (i >= 2) ? KEYEVENTF_KEYUP : 0;
  }
  SendInput(4, inputs.data(), sizeof(INPUT));
}

TEST_F(LoadedMainWindow, ShiftF10OpensAContextMenuWhereThereIsOneAndNoMenuModeElsewhere) {
  struct Case {
    const char* focus;
    UnitId unit;
    bool menu;  // the control has a context menu of its own
  };
  const Case cases[] = {{"a button", app::kButton2, false},
                        {"the free edit box", app::kEditBox2, true},
                        {"another button", app::kButton10, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.focus);
    SetForegroundWindow(native->Hwnd());
    SetFocus(hwnd(c.unit));
    ui->ProcessEvents();
    ASSERT_EQ(GetFocus(), hwnd(c.unit));
    seen = {};
    HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, &WatchKeys, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, &LookForMenus);
    PressShiftF10();
    const bool looked = ui->WaitUntil([] { return seen.lookedAfterKeys; });
    KillTimer(nullptr, timer);
    UnhookWindowsHookEx(hook);
    ASSERT_TRUE(looked) << "the keys were not all taken, or no look came after them";
    EXPECT_EQ(seen.menuMode, c.menu);
    EXPECT_EQ(seen.popupShown, c.menu);
  }
}

TEST_F(LoadedMainWindow, TheWindowCountsItsBrushesAndIconsAndAnswersWithTheCount) {
  // Two edit box brushes, the big and the small icon; no accessible object is held yet.
  EXPECT_EQ(native->Objects().Held(), 4);
  const UINT message = RegisterWindowMessageW(runtime::win32::kNativeObjectsMessage);
  ASSERT_NE(message, 0u);
  EXPECT_EQ(SendMessageW(native->Hwnd(), message, 0, 0), 4);
  for (int i = 0; i < 50; ++i) {
    ui->Click(app::kButton2);
    ui->Click(app::kButton10);
    ui->Type("ab");
  }
  EXPECT_EQ(native->Objects().Held(), 4);
  // New icons take the place of the old ones, which the window frees.
  HICON icon = LoadIconW(nullptr, IDI_APPLICATION);
  native->SetIcons(CopyIcon(icon), CopyIcon(icon));
  EXPECT_EQ(native->Objects().Held(), 4);
  native->SetIcons(nullptr, nullptr);
  EXPECT_EQ(native->Objects().Held(), 2);
}

}  // namespace

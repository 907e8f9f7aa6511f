/*
 * Implements the Windows binding: it moves to the program's folder, builds a loaded window and its
 * controls from a registered description, runs the message loop, and reports failures. BuildWindow
 * creates the hidden top-level window and its icons, then each control, then sets the controls'
 * stacking order, then shows the visible ones, and only then marks the window built. Any failed
 * creation writes a report into `error` and returns null, which drops everything made so far.
 * Messages pass through key routing before they are translated and dispatched.
 */
#include "runtime/win32/win32_binding.h"

#include <windows.h>

#include <map>

#include "runtime/hex_id.h"
#include "runtime/placement.h"
#include "runtime/runtime.h"
#include "runtime/styles.h"
#include "runtime/win32/edit_box_control.h"
#include "runtime/win32/gbk_codec.h"
#include "runtime/win32/key_translation.h"
#include "runtime/win32/main_window.h"
#include "runtime/win32/push_button.h"

namespace runtime::win32 {
namespace {

// Joins the object's kind, its identifier as HexId writes it, and the system's code into one
// failure report.
std::string CannotCreate(const char* what, std::uint32_t id, DWORD code) {
  return std::string(what) + " " + HexId(id) + " cannot be created (system error " +
         std::to_string(code) + ")";
}

// Loads the executable's DEFAULT_ICON resource at size by size pixels; called with 32 for the big
// icon and 16 for the small one.
HICON LoadProgramIcon(int size) {
  return static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), L"DEFAULT_ICON", IMAGE_ICON, size, size, 0));
}

// Creates one control under `parent`; the control's identifier is its place in the
// description. Gives 0 or the system's error code.
DWORD CreateControl(const RegisteredUnit& unit, Win32NativeWindow& window, HWND parent, int id,
                    std::unique_ptr<Control>& control) {
  // The control is handed out even when its creation fails; the caller then drops it along with
  // the window.
  switch (unit.kind()) {
    case Kind::EditBox: {
      auto box = std::make_unique<EditBoxControl>(window, unit.id(), unit.editBox());
      const DWORD error = box->Create(parent, *unit.description, id);
      control = std::move(box);
      return error;
    }
    case Kind::Button: {
      auto button = std::make_unique<PushButton>(window, unit.id());
      const DWORD error = button->Create(parent, *unit.description, unit.button(), id);
      control = std::move(button);
      return error;
    }
    // A window unit is no control, so it ends in ERROR_INVALID_PARAMETER.
    case Kind::Window:
      break;
  }
  return ERROR_INVALID_PARAMETER;
}

}  // namespace

// Working folder becomes the executable's folder; when the module path cannot be read, or has no
// backslash, the working folder stays as it is.
void Win32Binding::EnterProgramFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return;
    // A length equal to the buffer's size means the path was cut off, so the buffer doubles, 260
    // then 520, until the path fits.
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  const std::size_t slash = path.rfind(L'\\');
  if (slash == std::wstring::npos) return;
  // A program in a drive's root keeps the backslash: "C:" alone names a drive's current folder.
  path.resize(slash > 0 && path[slash - 1] == L':' ? slash + 1 : slash);
  // For "C:\tools\app.exe" the folder is "C:\tools"; for "C:\app.exe" it is "C:\".
  SetCurrentDirectoryW(path.c_str());
}

std::unique_ptr<NativeWindow> Win32Binding::BuildWindow(const RegisteredWindow& registered,
                                                        Runtime& runtime, std::string& error) {
  const RegisteredUnit& windowUnit = registered.windowUnit();
  const WindowSettings& settings = windowUnit.window();
  const UnitDescription& d = *windowUnit.description;

  auto native = std::make_unique<Win32NativeWindow>(runtime, registered.id, settings.backColour);
  // The origin comes from the start position setting, the description's left and top, the screen's
  // size in pixels and the window's own size.
  const Point origin = WindowOrigin(settings.startPosition, d.geometry.left, d.geometry.top,
                                    GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                                    d.geometry.width, d.geometry.height);
  // An origin of (100, 50) and a size of 400 by 300 give the outer rectangle {100, 50, 500, 350}.
  const RECT outer{origin.x, origin.y, origin.x + d.geometry.width, origin.y + d.geometry.height};
  if (const DWORD code =
          native->Create(FromGbk(settings.title), WindowStyle(settings, d.disabled), outer)) {
    error = CannotCreate("window", registered.id, code);
    return nullptr;
  }
  // Either icon may be null when the resource is missing; SetIcons counts only the ones it gets.
  native->SetIcons(LoadProgramIcon(32), LoadProgramIcon(16));

  // Controls from the last unit to the first, so a control's parent exists before it does.
  for (std::size_t i = registered.units.size(); i-- > 1;) {
    const RegisteredUnit& unit = registered.units[i];
    const UnitDescription& u = *unit.description;
    // A unit whose parent is 0 sits directly on the window; otherwise its parent unit's control
    // must already be in the window.
    HWND parent = native->handle();
    if (u.parent != 0) {
      const Control* owner = native->control(u.parent);
      parent = owner != nullptr ? owner->hwnd() : nullptr;
    }
    std::unique_ptr<Control> control;
    // Index 0 is the window's own unit, which the loop above never reaches.
    const DWORD code = CreateControl(unit, *native, parent, static_cast<int>(i), control);
    if (code != 0) {
      error = CannotCreate("control", u.id, code);
      return nullptr;
    }
    native->AddControl(std::move(control));
  }

  // Stacking order, top to bottom among siblings, is description order.
  std::map<HWND, HWND> placedLast;
  for (std::size_t i = 1; i < registered.units.size(); ++i) {
    HWND hwnd = native->control(registered.units[i].id())->hwnd();
    // Each parent keeps the sibling placed last: for siblings 1, 2 and 3, unit 1 goes to the top,
    // 2 below 1, and 3 below 2.
    HWND& above = placedLast[GetParent(hwnd)];
    SetWindowPos(hwnd, above != nullptr ? above : HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    above = hwnd;
  }
  for (std::size_t i = 1; i < registered.units.size(); ++i) {
    const UnitDescription& u = *registered.units[i].description;
    // SW_SHOWNA shows a control without activating it; units not visible stay hidden as they were
    // created.
    if (u.visible) ShowWindow(native->control(u.id)->hwnd(), SW_SHOWNA);
  }
  native->MarkBuilt();
  return native;
}

std::optional<int> Win32Binding::RunMessageLoop(std::string& error) {
  MSG message{};
  for (;;) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    // GetMessageW gives 0 for WM_QUIT, whose wParam carries the code given to PostQuit.
    if (got == 0) return static_cast<int>(message.wParam);
    if (got == -1) {
      error = "no message could be taken (system error " + std::to_string(GetLastError()) + ")";
      return std::nullopt;
    }
    // A key message that RouteKeyMessage takes is neither translated nor dispatched.
    if (RouteKeyMessage(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void Win32Binding::PostQuit(int code) { PostQuitMessage(code); }

void Win32Binding::ShowFailure(const std::string& message) {
  // The runtime's UTF-8 report is widened first; the box has no owner window, so it can show when
  // no window exists.
  MessageBoxW(nullptr, FromUtf8(message).c_str(), L"code-extractor", MB_OK | MB_ICONERROR);
}

// ExitProcess does not return.
void Win32Binding::EndProcess(std::uint32_t status) { ExitProcess(status); }

}  // namespace runtime::win32

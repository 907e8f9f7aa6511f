#include "runtime/win32/binding.h"

#include <windows.h>

#include "runtime/placement.h"
#include "runtime/win32/keys.h"
#include "runtime/win32/system_error.h"
#include "runtime/win32/text_codec.h"
#include "runtime/win32/window.h"
#include "runtime/windows_frame.h"
#include "runtime/windows_styles.h"

namespace runtime::win32 {
namespace {

HICON LoadProgramIcon(int size) {
  return static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), L"DEFAULT_ICON", IMAGE_ICON, size, size, 0));
}

}  // namespace

void Win32Binding::EnterProgramFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return;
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
  SetCurrentDirectoryW(path.c_str());
}

Result<std::unique_ptr<NativeWindow>> Win32Binding::MakeWindow(const RegisteredWindow& registered,
                                                               Host& host) {
  const WindowSettings& settings = registered.settings();
  const UnitDescription& d = *registered.windowUnit().description;
  auto window = std::make_unique<Window>(host, apartment_, registered.id, settings.backColour);
  // The description's outer size is the window's on the standard metrics; what holds is the
  // client area it leaves there. The frame goes around that client area as this system draws
  // it, so a thicker caption or border (large fonts, a higher dpi, a theme) cuts nothing.
  const windows_styles::NativeStyle style = windows_styles::WindowStyle(settings, d.disabled);
  const Size client = windows_styles::WindowsClientSize(settings, d.geometry, d.disabled);
  RECT frame{0, 0, client.width, client.height};
  if (!AdjustWindowRectEx(&frame, style.style, FALSE, style.exStyle)) {
    return Failure{"the window's frame could not be measured (" + LastSystemError().message + ")"};
  }
  const Size outerSize{frame.right - frame.left, frame.bottom - frame.top};
  // The primary monitor, which starts at 0,0.
  const Area monitor{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  const Point origin =
      WindowOrigin(settings.startPosition, {d.geometry.left, d.geometry.top}, monitor, outerSize);
  const RECT outer{origin.x, origin.y, origin.x + outerSize.width, origin.y + outerSize.height};
  RUNTIME_RETURN_IF_FAILED(window->Create(FromGbk(settings.title), style, outer));
  window->SetIcons(LoadProgramIcon(32), LoadProgramIcon(16));
  return std::unique_ptr<NativeWindow>(std::move(window));
}

Result<int> Win32Binding::RunMessageLoop() {
  MSG message{};
  for (;;) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) return static_cast<int>(message.wParam);
    if (got == -1) {
      return Failure{"no message could be taken (" + LastSystemError().message + ")"};
    }
    if (RouteKeyMessage(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void Win32Binding::PostQuit(int code) { PostQuitMessage(code); }

void Win32Binding::ShowFailure(const std::string& message) {
  MessageBoxW(nullptr, FromUtf8(message).c_str(), L"code-extractor", MB_OK | MB_ICONERROR);
}

void Win32Binding::EndProcess(std::uint32_t status) { ExitProcess(status); }

}  // namespace runtime::win32

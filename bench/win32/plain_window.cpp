// The same window as the program's, written by hand on Win32 without our runtime: two EDIT and
// nine BUTTON controls at fixed places in DEFAULT_GUI_FONT, the program's icon and manifest.
// Built twice: with multi-line captions as the program has them, and with BS_MULTILINE left
// off (PLAIN_ONE_LINE_CAPTIONS), to show what wrapping the captions costs.
#include <windows.h>

namespace {

struct Button {
  int left, top, width, height;
  const wchar_t* caption;
};

// In the order the Tab key walks them.
constexpr Button kButtons[] = {
    {128, 32, 64, 120, L"悟空技能翻倍代码"}, {64, 32, 64, 120, L"让小怪掉4级强化石"},
    {0, 32, 64, 120, L"常用暴击直"},         {256, 32, 64, 120, L"虎丸进化代码"},
    {320, 32, 64, 120, L"无限使用法宝代码"}, {192, 32, 64, 120, L"让小怪...化石补充"},
    {384, 32, 144, 40, L"VANTO论坛官方群"},  {0, 152, 672, 48, L"VANTO论坛网址"},
    {528, 32, 144, 40, L"作者QQ"},
};

#ifdef PLAIN_ONE_LINE_CAPTIONS
constexpr DWORD kCaptionLines = 0;
#else
constexpr DWORD kCaptionLines = BS_MULTILINE;
#endif

HWND AddControl(HWND parent, DWORD exStyle, const wchar_t* className, const wchar_t* text,
                DWORD style, int left, int top, int width, int height) {
  HWND hwnd = CreateWindowExW(exStyle, className, text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style,
                              left, top, width, height, parent, nullptr, nullptr, nullptr);
  SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
  return hwnd;
}

LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wParam) == IDCANCEL) DestroyWindow(hwnd);  // Escape
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = &WindowProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  wc.lpszClassName = L"PlainWindow";
  RegisterClassExW(&wc);

  const int width = 675;
  const int height = 231;
  HWND hwnd = CreateWindowExW(
      0, wc.lpszClassName, L"Vellumire 代码提取器（VANTO论坛）（制作人：Orvane）（版本：0.1）",
      WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
      (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, nullptr, nullptr, instance,
      nullptr);
  const auto icon = [instance](int size) {
    return reinterpret_cast<LPARAM>(
        LoadImageW(instance, L"DEFAULT_ICON", IMAGE_ICON, size, size, 0));
  };
  SendMessageW(hwnd, WM_SETICON, ICON_BIG, icon(32));
  SendMessageW(hwnd, WM_SETICON, ICON_SMALL, icon(16));
  SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);

  HWND display = AddControl(hwnd, WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CLIPSIBLINGS | ES_AUTOHSCROLL,
                            0, 0, 672, 32);
  for (const Button& b : kButtons) {
    AddControl(hwnd, 0, L"BUTTON", b.caption,
               WS_CLIPSIBLINGS | BS_PUSHBUTTON | BS_CENTER | BS_VCENTER | kCaptionLines, b.left,
               b.top, b.width, b.height);
  }
  AddControl(hwnd, WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CLIPSIBLINGS | ES_AUTOHSCROLL, 384, 72, 288,
             80);

  ShowWindow(hwnd, SW_SHOW);
  SetForegroundWindow(hwnd);
  SetFocus(display);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (IsDialogMessageW(hwnd, &message)) continue;  // Tab walk, Escape
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

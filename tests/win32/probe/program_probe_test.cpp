// The built program seen from another process, as a user's tools see it: its window and
// controls, the texts the buttons show, what a screen reader hears, its resources, its end with
// Escape or a close request, and the one failure report of a program whose description cannot
// be read.
#include <windows.h>

#include <commctrl.h>
#include <oleacc.h>
#include <psapi.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string_view>
#include <variant>

#include "app/main_window.h"
#include "runtime/placement.h"
#include "runtime/registry.h"
#include "runtime/windows_frame.h"
#include "runtime/windows_styles.h"
#include "tests/behaviour/hint_bytes.h"
#include "tests/win32/probe/started_program.h"

namespace {

using probe::PathArgument;
using probe::StartedProgram;

const wchar_t kTitle[] = L"Vellumire 代码提取器（VANTO论坛）（制作人：Orvane）（版本：0.1）";

// Every text the program shows has a GBK form; the probe converts on its own.
std::string ToGbk(const std::wstring& text) {
  const int size = static_cast<int>(text.size());
  const int length = WideCharToMultiByte(936, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string gbk(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
  WideCharToMultiByte(936, 0, text.data(), size, gbk.data(), length, nullptr, nullptr);
  return gbk;
}

std::string ShownText(HWND hwnd) {
  std::wstring text(65536, L'\0');
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                           SMTO_ABORTIFHUNG, 10000, &length)) {
    return "<no answer>";
  }
  text.resize(length);
  return ToGbk(text);
}

std::wstring ClassName(HWND hwnd) {
  wchar_t name[64] = {};
  GetClassNameW(hwnd, name, 64);
  return name;
}

// The paths of the modules named `file` that `process` has loaded.
std::vector<std::wstring> LoadedModules(HANDLE process, const wchar_t* file) {
  HMODULE modules[512];
  DWORD bytes = 0;
  if (!EnumProcessModules(process, modules, sizeof modules, &bytes)) {
    ADD_FAILURE() << "the program's modules cannot be listed";
    return {};
  }
  std::vector<std::wstring> found;
  for (DWORD i = 0; i < bytes / sizeof(HMODULE); ++i) {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameExW(process, modules[i], path, MAX_PATH);
    const std::wstring_view name =
        std::wstring_view(path).substr(std::wstring_view(path).find_last_of(L"\\/") + 1);
    if (CompareStringOrdinal(name.data(), -1, file, -1, TRUE) == CSTR_EQUAL) {
      found.emplace_back(path);
    }
  }
  return found;
}

std::uint32_t Style(HWND hwnd, int which) {
  return static_cast<std::uint32_t>(GetWindowLongPtrW(hwnd, which));
}

const runtime::RegisteredWindow& MainWindow() {
  static const auto read = runtime::Registry::Read(app::MainDescription());
  return *read->window(app::kMainWindow);
}

class ProgramProbe : public testing::Test {
 protected:
  void SetUp() override {
    program = std::make_unique<StartedProgram>(PathArgument(0));
    ASSERT_TRUE(program->started());
    window = program->WaitForWindow(kTitle);
    ASSERT_NE(window, nullptr) << "no window with the program's title";
  }
  // The direct children, top to bottom.
  std::vector<HWND> Children() const {
    std::vector<HWND> children;
    for (HWND c = GetWindow(window, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
      children.push_back(c);
    }
    return children;
  }
  std::unique_ptr<StartedProgram> program;
  HWND window = nullptr;
};

TEST_F(ProgramProbe, WindowAndControlsAreWhatTheDescriptionBuilds) {
  const runtime::RegisteredWindow& registered = MainWindow();
  const runtime::Geometry& g = registered.windowUnit().description->geometry;
  const runtime::Point origin = runtime::CentredOrigin(
      {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}, {g.width, g.height});
  RECT outer;
  GetWindowRect(window, &outer);
  EXPECT_EQ(outer.left, origin.x);
  EXPECT_EQ(outer.top, origin.y);
  EXPECT_EQ(outer.right - outer.left, 675);
  EXPECT_EQ(outer.bottom - outer.top, 231);
  // The client area the core computes for the Linux window is the one the system gives.
  RECT client;
  GetClientRect(window, &client);
  const runtime::Size expected =
      runtime::windows_styles::WindowsClientSize(registered.settings(), g, false);
  EXPECT_EQ(client.right, expected.width);
  EXPECT_EQ(client.bottom, expected.height);
  const runtime::windows_styles::NativeStyle style =
      runtime::windows_styles::WindowStyle(registered.settings(), false);
  // The system adds these to every top-level window with a caption.
  EXPECT_EQ(Style(window, GWL_STYLE), style.style | WS_VISIBLE | WS_CLIPSIBLINGS);
  EXPECT_EQ(Style(window, GWL_EXSTYLE), style.exStyle | WS_EX_WINDOWEDGE);

  const std::vector<HWND> children = Children();
  ASSERT_EQ(children.size(), registered.units.size() - 1);
  for (std::size_t i = 0; i < children.size(); ++i) {
    const runtime::RegisteredUnit& unit = registered.units[i + 1];
    const runtime::UnitDescription& d = *unit.description;
    HWND child = children[i];
    SCOPED_TRACE(d.name);
    std::uint32_t expectedStyle = 0;
    std::uint32_t expectedExStyle = 0;
    std::string expectedText;
    if (const auto* settings = unit.settingsIf<runtime::EditBoxSettings>()) {
      EXPECT_EQ(CompareStringOrdinal(ClassName(child).c_str(), -1, L"Edit", -1, TRUE), CSTR_EQUAL);
      const runtime::windows_styles::EditBoxStyle box =
          runtime::windows_styles::ComputeEditBoxStyle(*settings, d.disabled, d.tabStop);
      expectedStyle = box.style | box.edge.style;
      expectedExStyle = box.edge.exStyle;
      expectedText = settings->content;
    } else {
      EXPECT_EQ(CompareStringOrdinal(ClassName(child).c_str(), -1, L"Button", -1, TRUE),
                CSTR_EQUAL);
      const auto& button = unit.settings<runtime::ButtonSettings>();
      expectedStyle = runtime::windows_styles::ComputeButtonStyle(button, d.disabled, d.tabStop);
      expectedText = button.caption;
    }
    EXPECT_EQ(Style(child, GWL_STYLE), expectedStyle | WS_VISIBLE);
    EXPECT_EQ(Style(child, GWL_EXSTYLE), expectedExStyle);
    RECT rect;
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
    EXPECT_EQ(rect.left, d.geometry.left);
    EXPECT_EQ(rect.top, d.geometry.top);
    EXPECT_EQ(rect.right - rect.left, d.geometry.width);
    EXPECT_EQ(rect.bottom - rect.top, d.geometry.height);
    EXPECT_EQ(ShownText(child), expectedText);
  }
  // Fonts are not checked from here: this Wine answers WM_GETFONT from another process with
  // nothing. The in-process binding tests check them.
}

// The dpi setting of programs started while it lives (Wine reads it as a program starts); the
// setting before it is put back at its end.
class SystemDpi {
 public:
  explicit SystemDpi(DWORD dpi) {
    if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0,
                        KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key_,
                        nullptr) != ERROR_SUCCESS) {
      key_ = nullptr;
      return;
    }
    DWORD size = sizeof before_;
    had_ = RegQueryValueExW(key_, kValue, nullptr, nullptr, reinterpret_cast<BYTE*>(&before_),
                            &size) == ERROR_SUCCESS;
    set_ = RegSetValueExW(key_, kValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi),
                          sizeof dpi) == ERROR_SUCCESS;
  }
  ~SystemDpi() {
    if (key_ == nullptr) return;
    if (had_) {
      RegSetValueExW(key_, kValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&before_),
                     sizeof before_);
    } else {
      RegDeleteValueW(key_, kValue);
    }
    RegCloseKey(key_);
  }
  SystemDpi(const SystemDpi&) = delete;
  SystemDpi& operator=(const SystemDpi&) = delete;
  bool set() const { return set_; }

 private:
  static constexpr const wchar_t* kValue = L"LogPixels";
  HKEY key_ = nullptr;
  DWORD before_ = 0;
  bool had_ = false;
  bool set_ = false;
};

// The window's frame goes around the client area the description gives on the standard
// metrics, 669x206: there the window is the description's 675x231, and where the caption and
// border are thicker (at 144 dpi) the window grows and its controls keep their room. Either
// way the outer rectangle is centred.
TEST(ScaledProgramProbe, TheClientAreaIsWholeAndTheWindowCentred) {
  struct Case {
    DWORD dpi;
    bool standardMetrics;
  };
  const Case cases[] = {{96, true}, {144, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dpi << " dpi");
    SystemDpi dpi(c.dpi);
    ASSERT_TRUE(dpi.set());
    StartedProgram program(PathArgument(0));
    ASSERT_TRUE(program.started());
    HWND window = program.WaitForWindow(kTitle);
    ASSERT_NE(window, nullptr);
    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 669);
    EXPECT_EQ(client.bottom, 206);
    RECT outer;
    GetWindowRect(window, &outer);
    const runtime::Size size{outer.right - outer.left, outer.bottom - outer.top};
    if (c.standardMetrics) {
      EXPECT_EQ(size, (runtime::Size{675, 231}));
    } else {
      EXPECT_GT(size.height, 231) << "the caption is no thicker than on the standard metrics";
    }
    const runtime::Point origin = runtime::CentredOrigin(
        {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}, size);
    EXPECT_EQ(outer.left, origin.x);
    EXPECT_EQ(outer.top, origin.y);
    PostMessageW(window, WM_CLOSE, 0, 0);
    DWORD status = 1;
    EXPECT_TRUE(program.WaitForExit(status));
  }
}

TEST_F(ProgramProbe, EachButtonPutsItsExactTextIntoTheDisplayBox) {
  std::map<runtime::UnitId, HWND> controls;
  const std::vector<HWND> children = Children();
  ASSERT_EQ(children.size(), MainWindow().units.size() - 1);
  for (std::size_t i = 0; i < children.size(); ++i) {
    controls[MainWindow().units[i + 1].id()] = children[i];
  }
  for (const auto& hint : behaviour::ExpectedHints()) {
    SCOPED_TRACE(hint.button);
    SendMessageW(controls.at(hint.unit), BM_CLICK, 0, 0);
    EXPECT_EQ(ShownText(controls.at(app::kEditBox1)), hint.bytes);
  }
}

// What a screen reader in another process reads of a window's client object: name and value.
struct Heard {
  HRESULT got = E_FAIL;
  std::wstring name;
  std::wstring value;
};

Heard HearClient(HWND hwnd) {
  Heard heard;
  IAccessible* object = nullptr;
  heard.got = AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT),
                                         __uuidof(IAccessible), reinterpret_cast<void**>(&object));
  if (FAILED(heard.got) || object == nullptr) return heard;
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  for (auto [get, into] : {std::pair{&IAccessible::get_accName, &heard.name},
                           std::pair{&IAccessible::get_accValue, &heard.value}}) {
    BSTR text = nullptr;
    if ((object->*get)(self, &text) == S_OK && text != nullptr) {
      into->assign(text, SysStringLen(text));
    }
    SysFreeString(text);
  }
  object->Release();
  return heard;
}

// The accessibility library is loaded by the first question, not by the start.
TEST_F(ProgramProbe, AScreenReaderHearsTheBoxesByNameAndTheDisplayBoxsText) {
  EXPECT_TRUE(LoadedModules(program->handle(), L"oleacc.dll").empty());
  ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
  const std::vector<HWND> children = Children();
  ASSERT_EQ(children.size(), MainWindow().units.size() - 1);
  std::map<runtime::UnitId, HWND> controls;
  for (std::size_t i = 0; i < children.size(); ++i) {
    controls[MainWindow().units[i + 1].id()] = children[i];
  }
  SendMessageW(controls.at(app::kButton11), BM_CLICK, 0, 0);
  const Heard display = HearClient(controls.at(app::kEditBox1));
  EXPECT_EQ(display.got, S_OK);
  EXPECT_EQ(display.name, L"提示");
  const std::string shown = ShownText(controls.at(app::kEditBox1));
  EXPECT_FALSE(shown.empty());
  EXPECT_EQ(ToGbk(display.value), shown);
  EXPECT_EQ(HearClient(controls.at(app::kEditBox2)).name, L"输入");
  EXPECT_EQ(HearClient(window).name, kTitle);
  EXPECT_EQ(LoadedModules(program->handle(), L"oleacc.dll").size(), 1u);
  CoUninitialize();
}

TEST_F(ProgramProbe, EndsWithStatusZeroOnEscapeAndOnACloseRequest) {
  // The fixture's program takes Escape; a second one takes the close request.
  HWND focused = program->FocusedWindow();
  ASSERT_NE(focused, nullptr);
  EXPECT_TRUE(IsChild(window, focused));
  PostMessageW(focused, WM_KEYDOWN, VK_ESCAPE, 1);
  PostMessageW(focused, WM_KEYUP, VK_ESCAPE, static_cast<LPARAM>(0xC0000001));
  DWORD status = 1;
  ASSERT_TRUE(program->WaitForExit(status)) << "still running after Escape";
  EXPECT_EQ(status, 0u);

  StartedProgram second(PathArgument(0));
  HWND other = second.WaitForWindow(kTitle);
  ASSERT_NE(other, nullptr);
  PostMessageW(other, WM_CLOSE, 0, 0);
  status = 1;
  ASSERT_TRUE(second.WaitForExit(status)) << "still running after the close request";
  EXPECT_EQ(status, 0u);
}

struct IconEntry {  // GRPICONDIRENTRY
  BYTE width;
  BYTE height;
  BYTE colours;
  BYTE reserved;
  WORD planes;
  WORD bitCount;
  DWORD bytes;
  WORD id;
};

TEST(ProgramFileProbe, CarriesItsVersionRecordAndTheIconForEveryScaling) {
  const std::wstring path = PathArgument(0);
  DWORD ignored = 0;
  std::vector<BYTE> record(GetFileVersionInfoSizeW(path.c_str(), &ignored));
  ASSERT_FALSE(record.empty());
  ASSERT_TRUE(
      GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(record.size()), record.data()));
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(record.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  // Version 0.1.0.0: the product's 0.1.0 and a zero.
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00000001u);
  EXPECT_EQ(fixed->dwFileVersionLS, 0u);
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00000001u);
  EXPECT_EQ(fixed->dwProductVersionLS, 0u);
  // The same record in English and in Chinese (Simplified), both Unicode, and both listed.
  struct Block {
    const wchar_t* name;
    const wchar_t* description;
    const wchar_t* copyright;
  };
  const Block blocks[] = {
      {L"040904B0", L"Code extractor", L"Copyright © 2026 Orvane"},
      {L"080404B0", L"代码提取器", L"版权所有 © 2026 Orvane"},
  };
  for (const auto& [block, description, copyright] : blocks) {
    SCOPED_TRACE(testing::Message() << "block " << ToGbk(block));
    const std::pair<const wchar_t*, const wchar_t*> strings[] = {
        {L"FileDescription", description},
        {L"FileVersion", L"0.1.0.0"},
        {L"ProductVersion", L"0.1.0.0"},
        {L"ProductName", L"code-extractor"},
        {L"OriginalFilename", L"code-extractor.exe"},
        {L"CompanyName", L"Orvane"},
        {L"LegalCopyright", copyright},
    };
    for (const auto& [name, expected] : strings) {
      const std::wstring key = std::wstring(L"\\StringFileInfo\\") + block + L"\\" + name;
      wchar_t* value = nullptr;
      ASSERT_TRUE(
          VerQueryValueW(record.data(), key.c_str(), reinterpret_cast<void**>(&value), &length))
          << ToGbk(key);
      // Compared as UTF-16: the copyright sign has no GBK form.
      EXPECT_EQ(std::wstring(value), std::wstring(expected)) << ToGbk(name);
    }
  }
  WORD* translations = nullptr;
  ASSERT_TRUE(VerQueryValueW(record.data(), L"\\VarFileInfo\\Translation",
                             reinterpret_cast<void**>(&translations), &length));
  EXPECT_EQ(std::vector<WORD>(translations, translations + length / sizeof(WORD)),
            (std::vector<WORD>{0x0409, 1200, 0x0804, 1200}));

  HMODULE image = LoadLibraryExW(path.c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(image, nullptr);
  HRSRC group = FindResourceW(image, L"DEFAULT_ICON", MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
  ASSERT_NE(group, nullptr);
  const auto* directory = static_cast<const BYTE*>(LockResource(LoadResource(image, group)));
  const WORD count = *reinterpret_cast<const WORD*>(directory + 4);
  // (size, bits per pixel): 32-bit images for every scaling and view, 256 pixels as PNG (its
  // size written as 0), and the 16-colour images for displays of 16 colours.
  std::vector<std::pair<int, int>> images;
  for (WORD i = 0; i < count; ++i) {
    IconEntry entry;
    std::memcpy(&entry, directory + 6 + i * 14, 14);
    EXPECT_EQ(entry.width, entry.height);
    images.emplace_back(entry.width == 0 ? 256 : entry.width, entry.bitCount);
    if (entry.width != 0) continue;
    HRSRC png = FindResourceW(image, MAKEINTRESOURCEW(entry.id), MAKEINTRESOURCEW(3));  // RT_ICON
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(std::memcmp(LockResource(LoadResource(image, png)), "\x89PNG", 4), 0);
  }
  std::sort(images.begin(), images.end());
  const std::vector<std::pair<int, int>> expected = {
      {16, 4},  {16, 32}, {20, 32}, {24, 32}, {32, 4},   {32, 32},
      {40, 32}, {48, 4},  {48, 32}, {64, 32}, {256, 32},
  };
  EXPECT_EQ(images, expected);
  FreeLibrary(image);
}

// What the system reads from the application manifest and Wine cannot show: the Windows
// versions the program is made for, and that it stays DPI-unaware with GDI scaling.
TEST(ProgramFileProbe, CarriesAnApplicationManifest) {
  HMODULE image = LoadLibraryExW(PathArgument(0).c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(image, nullptr);
  HRSRC found = FindResourceW(image, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));  // RT_MANIFEST
  ASSERT_NE(found, nullptr);
  const std::string manifest(static_cast<const char*>(LockResource(LoadResource(image, found))),
                             SizeofResource(image, found));
  FreeLibrary(image);
  const char* const parts[] = {
      R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")",
      R"(<supportedOS Id="{e2011457-1546-43c5-a5fe-008deee3d3f0}"/>)",  // Vista
      R"(<supportedOS Id="{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"/>)",  // 7
      R"(<supportedOS Id="{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"/>)",  // 8
      R"(<supportedOS Id="{1f676c76-80e1-4239-95bb-83d0f6d0da78}"/>)",  // 8.1
      R"(<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>)",  // 10 and 11
      R"(<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">false<)",
      R"(<gdiScaling xmlns="http://schemas.microsoft.com/SMI/2017/WindowsSettings">true<)",
  };
  std::string normalised;  // attributes may be wrapped onto several lines
  for (char c : manifest) {
    if (c == '\n' || c == '\r') c = ' ';
    if (c == ' ' && !normalised.empty() && normalised.back() == ' ') continue;
    normalised += c;
  }
  for (const char* part : parts) {
    EXPECT_NE(normalised.find(part), std::string::npos) << part;
  }
}

// The version 6 common controls are active in the running program: its buttons answer a
// message that only version 6 buttons know, and its comctl32 is the side-by-side version 6.
TEST_F(ProgramProbe, ControlsAreTheVersion6CommonControls) {
  // The answer is written into the program's memory.
  void* remote = VirtualAllocEx(program->handle(), nullptr, sizeof(SIZE), MEM_COMMIT | MEM_RESERVE,
                                PAGE_READWRITE);
  ASSERT_NE(remote, nullptr);
  int buttons = 0;
  for (HWND child : Children()) {
    if (CompareStringOrdinal(ClassName(child).c_str(), -1, L"Button", -1, TRUE) != CSTR_EQUAL) {
      continue;
    }
    ++buttons;
    SIZE ideal{};
    WriteProcessMemory(program->handle(), remote, &ideal, sizeof ideal, nullptr);
    DWORD_PTR answer = 0;
    ASSERT_TRUE(SendMessageTimeoutW(child, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(remote),
                                    SMTO_ABORTIFHUNG, 10000, &answer));
    EXPECT_EQ(answer, static_cast<DWORD_PTR>(TRUE)) << "button " << buttons;
    ASSERT_TRUE(ReadProcessMemory(program->handle(), remote, &ideal, sizeof ideal, nullptr));
    EXPECT_GT(ideal.cx, 0);
    EXPECT_GT(ideal.cy, 0);
  }
  EXPECT_EQ(buttons, 9);
  VirtualFreeEx(program->handle(), remote, 0, MEM_RELEASE);

  const std::vector<std::wstring> commonControls =
      LoadedModules(program->handle(), L"comctl32.dll");
  ASSERT_EQ(commonControls.size(), 1u) << "comctl32.dll loaded once";
  // Version 6 lives only in the side-by-side store; version 5 in the system folder.
  std::wstring path = commonControls[0];
  CharLowerW(path.data());
  EXPECT_NE(path.find(L"\\winsxs\\"), std::wstring::npos) << ToGbk(path);
  EXPECT_NE(path.find(L"microsoft.windows.common-controls_6595b64144ccf1df_6.0."),
            std::wstring::npos)
      << ToGbk(path);
}

TEST(FailingProgramProbe, ShowsOneMessageBoxAndEndsWithAllBitsSet) {
  StartedProgram program(PathArgument(1));
  ASSERT_TRUE(program.started());
  int boxes = 0;
  std::vector<HWND> seen;
  for (int polls = 0; polls < 600 && program.Running(); ++polls) {
    for (HWND box : program.MessageBoxes()) {
      if (std::find(seen.begin(), seen.end(), box) != seen.end()) continue;
      seen.push_back(box);
      ++boxes;
      wchar_t text[512] = {};
      GetDlgItemTextW(box, 0xFFFF, text, 512);  // the message's static control
      EXPECT_NE(std::wstring(text).find(L"0x16040001"), std::wstring::npos)
          << "the report names the unit";
      PostMessageW(box, WM_COMMAND, IDOK, 0);
    }
    Sleep(50);
  }
  DWORD status = 0;
  ASSERT_TRUE(program.WaitForExit(status));
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(status, 0xFFFFFFFFu);
}

}  // namespace

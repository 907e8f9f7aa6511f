// What only the Win32 binding shows: texts through code page 936, the one-line text area of edit
// boxes and its border bands, the default GUI font, the description's colours, the program icon,
// the core's frame against the system's, and what tools for the blind read through the system's
// accessibility interface.
#include <windows.h>

#include <oleacc.h>

#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "runtime/hex_id.h"
#include "runtime/win32/edit_box.h"
#include "runtime/win32/named_accessible.h"
#include "runtime/win32/text_codec.h"
#include "runtime/win32/window.h"
#include "runtime/windows_frame.h"
#include "tests/driver/driver.h"
#include "tests/win32/loaded_window_test.h"

namespace {

using runtime::UnitId;

// One conversion case, checked in the directions its flags allow, because some conversions do not
// round-trip.
struct CodecCase {
  const char* what;
  std::string gbk;
  std::wstring text;
  bool fromGbk;  // the case holds for FromGbk
  bool toGbk;    // the case holds for ToGbk
};

TEST(GbkCodecTest, ConvertsBothWaysAndMarksWhatHasNoForm) {
  const CodecCase cases[] = {
      {"empty", "", L"", true, true},
      {"ASCII", "abc 123\r\n", L"abc 123\r\n", true, true},
      {"Chinese", "\xC4\xE3\xBA\xC3", L"\u4F60\u597D", true, true},
      {"full-width punctuation", "\xA3\xBA\xA3\xA8", L"\uFF1A\uFF08", true, true},
      {"lead byte before a space", "a\x81 b", L"a\uFFFD b", true, false},
      {"lead byte at the end", "ab\x81", L"ab\uFFFD", true, false},
      {"no best-fit substitute", "?", L"\u00C0", false, true},
      {"a character outside the code page", "x?y", L"x\u0E01y", false, true},
      {"one mark for a surrogate pair", "a?b", L"a\U0001F600b", false, true},
  };
  for (const CodecCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Decoding-only cases have invalid or cut-off lead bytes that become U+FFFD. Encoding U+FFFD
    // would not give those bytes back.
    if (c.fromGbk) {
      EXPECT_EQ(runtime::win32::FromGbk(c.gbk), c.text);
    }
    // Encoding-only cases turn characters without a code-page form into a single "?". Decoding "?"
    // gives "?", not the original character.
    if (c.toGbk) {
      EXPECT_EQ(runtime::win32::ToGbk(c.text), c.gbk);
    }
  }
}

using Win32BindingTest = win32_tests::LoadedWindowTest;

// Measures the height of "W" in the stock default GUI font on a screen DC. It restores the
// previously selected object before releasing the DC. This is the line height that each edit box's
// client area is expected to match.
int LineHeightOfDefaultGuiFont() {
  HDC dc = GetDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  SIZE size{};
  GetTextExtentPoint32W(dc, L"W", 1, &size);
  SelectObject(dc, previous);
  ReleaseDC(nullptr, dc);
  return size.cy;
}

// The client area is one font line high. The rest of the height, minus the client edge on both
// sides, is split into a band above and a band below. For instance, a 32-pixel box with 2-pixel
// edges and a 13-pixel line leaves 15 pixels, so 7 go above and 8 go below.
TEST_F(Win32BindingTest, EditBoxLineSitsHalfwayDownByTheWRule) {
  Load(app::MainDescription(), app::kMainWindow);
  const int edge = GetSystemMetrics(SM_CYEDGE);  // the default client edge
  for (UnitId unit : {app::kEditBox1, app::kEditBox2}) {
    SCOPED_TRACE(runtime::HexId(unit));
    RECT window;
    RECT client;
    GetWindowRect(hwnd(unit), &window);
    GetClientRect(hwnd(unit), &client);
    POINT origin{0, 0};
    ClientToScreen(hwnd(unit), &origin);
    EXPECT_EQ(client.bottom, LineHeightOfDefaultGuiFont());
    // Equal bands between the edge and the line, the odd pixel below.
    const int above = origin.y - window.top - edge;
    // Measured from the client's bottom in screen coordinates to the inner side of the lower edge.
    const int below = window.bottom - edge - (origin.y + client.bottom);
    EXPECT_TRUE(below == above || below == above + 1) << above << " / " << below;
    // The box's own text area starts at the client origin's offset from the window's top, which is
    // the edge plus the upper band.
    EXPECT_EQ(control<runtime::win32::EditBox>(unit)->TextArea().top, origin.y - window.top);
  }
}

TEST_F(Win32BindingTest, BandsAreBorderAndTheLineIsText) {
  Load(app::MainDescription(), app::kMainWindow);
  RECT window;
  GetWindowRect(hwnd(app::kEditBox2), &window);
  // WM_NCHITTEST takes screen coordinates, so the offsets are added to the window's top-left
  // corner.
  const auto hit = [&](int x, int y) {
    return SendMessageW(hwnd(app::kEditBox2), WM_NCHITTEST, 0,
                        MAKELPARAM(window.left + x, window.top + y));
  };
  // Half of the window's height, measured from its top, which falls inside the text line.
  const int middle = (window.bottom - window.top) / 2;
  EXPECT_EQ(hit(40, 4), HTBORDER);
  EXPECT_EQ(hit(40, window.bottom - window.top - 4), HTBORDER);
  EXPECT_EQ(hit(40, middle), HTCLIENT);
}

TEST_F(Win32BindingTest, ControlsUseTheDefaultGuiFont) {
  Load(app::MainDescription(), app::kMainWindow);
  const auto& units = app::MainDescription().windows.front().units;
  // Starts at 1 to skip the window's own unit. The handles are compared, so each control must hold
  // the stock font object itself.
  for (std::size_t i = 1; i < units.size(); ++i) {
    EXPECT_EQ(reinterpret_cast<HGDIOBJ>(SendMessageW(hwnd(units[i].id), WM_GETFONT, 0, 0)),
              GetStockObject(DEFAULT_GUI_FONT))
        << runtime::HexId(units[i].id);
  }
}

int IconWidth(HWND window, WPARAM which) {
  // Asks for the icon set on the window with WM_GETICON, not the class icon.
  auto icon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, which, 0));
  ICONINFO info{};
  // GetIconInfo creates bitmaps that the caller must delete. When there is no icon, the result is
  // width 0.
  if (icon == nullptr || !GetIconInfo(icon, &info)) return 0;
  BITMAP bitmap{};
  // An icon without colour has only a mask, which has the same width.
  GetObjectW(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
  if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  return bitmap.bmWidth;
}

TEST_F(Win32BindingTest, WindowShowsTheProgramIconInBothSizesAndHasNoClassBrush) {
  Load(app::MainDescription(), app::kMainWindow);
  // Both per-window icons must be present at the standard 32 and 16 pixel widths, while the class
  // carries no icon and no background brush.
  EXPECT_EQ(IconWidth(native->Hwnd(), ICON_BIG), 32);
  EXPECT_EQ(IconWidth(native->Hwnd(), ICON_SMALL), 16);
  EXPECT_EQ(GetClassLongPtrW(native->Hwnd(), GCLP_HBRBACKGROUND), 0);
  EXPECT_EQ(GetClassLongPtrW(native->Hwnd(), GCLP_HICON), 0);
  EXPECT_EQ(GetClassLongPtrW(native->Hwnd(), GCL_STYLE), CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS);
}

// A window whose colours tell red, green and blue apart.
constexpr runtime::WindowId kColourWindow = 0x52030001;
constexpr UnitId kWritable = 0x16030001;
constexpr UnitId kReadOnly = 0x16030002;
// COLORREF is 0x00BBGGRR, so each channel here has a different byte, and a swapped channel would
// be caught.
constexpr runtime::WindowSettings kColourWindowSettings{.backColour = 0x00336699};
// Red text on green for the writable box, and blue text on yellow for the read-only one. Every
// colour differs.
constexpr runtime::EditBoxSettings kWritableSettings{.textColour = 0x000000FF,
                                                     .backColour = 0x0000FF00};
constexpr runtime::EditBoxSettings kReadOnlySettings{
    .textColour = 0x00FF0000, .backColour = 0x0000FFFF, .inputMode = runtime::InputMode::ReadOnly};
// The window's unit comes first, then two edit boxes, each 32 pixels high, at y 0 and y 40, so
// they do not overlap.
constexpr runtime::UnitDescription kColourUnits[] = {
    {.id = 0x06030000,
     .kind = runtime::Kind::Window,
     .geometry = {0, 0, 300, 120},
     .settings = {.values = kColourWindowSettings}},
    {.id = kWritable,
     .kind = runtime::Kind::EditBox,
     .geometry = {0, 0, 200, 32},
     .settings = {.values = kWritableSettings}},
    {.id = kReadOnly,
     .kind = runtime::Kind::EditBox,
     .geometry = {0, 40, 200, 32},
     .settings = {.values = kReadOnlySettings}},
};
constexpr runtime::WindowDescription kColourWindows[] = {{kColourWindow, kColourUnits}};
constexpr runtime::ApplicationDescription kColourDescription{kColourWindows};

TEST_F(Win32BindingTest, WindowAndEditBoxesPaintInTheDescriptionsColours) {
  Load(kColourDescription, kColourWindow);
  // A small memory bitmap gives the erase something to paint into, which GetPixel can then read.
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(GetDC(nullptr), 8, 8);
  HGDIOBJ previous = SelectObject(dc, bitmap);
  SendMessageW(native->Hwnd(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  EXPECT_EQ(GetPixel(dc, 2, 2), 0x00336699u);

  struct Box {
    UnitId unit;
    UINT message;  // read-only boxes ask as static controls do
    COLORREF text;
    COLORREF back;
  };
  for (const Box& box : {Box{kWritable, WM_CTLCOLOREDIT, 0x000000FF, 0x0000FF00},
                         Box{kReadOnly, WM_CTLCOLORSTATIC, 0x00FF0000, 0x0000FFFF}}) {
    SCOPED_TRACE(runtime::HexId(box.unit));
    // The window answers the colour message by returning a brush and by setting the text and
    // background colours of the DC it is given. The test checks all three.
    auto brush = reinterpret_cast<HBRUSH>(SendMessageW(native->Hwnd(), box.message,
                                                       reinterpret_cast<WPARAM>(dc),
                                                       reinterpret_cast<LPARAM>(hwnd(box.unit))));
    LOGBRUSH logical{};
    // GetObjectW returns the number of bytes it wrote. A full LOGBRUSH means the handle is a
    // brush.
    ASSERT_EQ(GetObjectW(brush, sizeof logical, &logical), static_cast<int>(sizeof logical));
    EXPECT_EQ(logical.lbColor, box.back);
    EXPECT_EQ(GetTextColor(dc), box.text);
    EXPECT_EQ(GetBkColor(dc), box.back);
  }
  SelectObject(dc, previous);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

// One accessible object as a tool holds it; every read is of the object itself.
class Accessible {
 public:
  // The object the window hands out for `object`, as a tool asks for it.
  explicit Accessible(HWND hwnd, LONG object = OBJID_CLIENT) {
    // The HRESULT is kept so tests can require S_OK before reading the object.
    got_ = AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(object), __uuidof(IAccessible),
                                      reinterpret_cast<void**>(&object_));
  }
  // The system's standard object for the window, whatever the window answers.
  static Accessible Standard(HWND hwnd) {
    // CreateStdAccessibleObject gives the system's proxy for the window without asking the window,
    // so it serves as the baseline.
    Accessible standard;
    standard.got_ = CreateStdAccessibleObject(hwnd, OBJID_CLIENT, __uuidof(IAccessible),
                                              reinterpret_cast<void**>(&standard.object_));
    return standard;
  }
  // The source's pointer becomes null, so only one destructor releases the object.
  Accessible(Accessible&& other) noexcept
      : object_(std::exchange(other.object_, nullptr)), got_(other.got_) {}
  Accessible& operator=(Accessible&&) = delete;
  ~Accessible() {
    if (object_ != nullptr) object_->Release();
  }

  HRESULT got() const { return got_; }
  std::wstring Name() const { return Read(&IAccessible::get_accName); }
  std::wstring Value() const { return Read(&IAccessible::get_accValue); }
  // The name as a tool with late binding asks for it, through IDispatch.
  std::wstring NameByDispatch() const {
    // The single argument is the child id that selects the object itself.
    VARIANT child = Self();
    DISPPARAMS params{&child, nullptr, 1, 0};
    VARIANT name;
    VariantInit(&name);
    if (object_ == nullptr ||
        FAILED(object_->Invoke(DISPID_ACC_NAME, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET,
                               &params, &name, nullptr, nullptr)) ||
        name.vt != VT_BSTR) {
      VariantClear(&name);
      return L"<no text>";
    }
    // The length is taken from the BSTR, not from a terminator.
    std::wstring result(name.bstrVal, SysStringLen(name.bstrVal));
    VariantClear(&name);
    return result;
  }
  long Role() const { return ReadNumber(&IAccessible::get_accRole); }
  long State() const { return ReadNumber(&IAccessible::get_accState); }
  HWND Window() const {
    HWND hwnd = nullptr;
    return object_ != nullptr && SUCCEEDED(WindowFromAccessibleObject(object_, &hwnd)) ? hwnd
                                                                                       : nullptr;
  }

 private:
  Accessible() = default;
  // CHILDID_SELF asks about the object itself rather than one of its children.
  static VARIANT Self() {
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
  }
  // The text, or "<no text>" when the object gives none.
  std::wstring Read(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)) const {
    BSTR text = nullptr;
    // Only S_OK counts. S_FALSE, or a null string, reads as no text.
    if (object_ == nullptr || (object_->*get)(Self(), &text) != S_OK || text == nullptr) {
      return L"<no text>";
    }
    std::wstring result(text, SysStringLen(text));
    SysFreeString(text);
    return result;
  }
  // The number, or -1 when the object gives none.
  long ReadNumber(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*)) const {
    VARIANT number;
    VariantInit(&number);
    if (object_ == nullptr || FAILED((object_->*get)(Self(), &number))) return -1;
    // A result of any type other than VT_I4 reads as -1.
    const long result = number.vt == VT_I4 ? number.lVal : -1;
    VariantClear(&number);
    return result;
  }

  IAccessible* object_ = nullptr;
  // Stays E_FAIL until one of the two ways of getting an object has been tried.
  HRESULT got_ = E_FAIL;
};

// The test plays the tool, whose thread is in a COM apartment of its own.
class AccessibilityTest : public Win32BindingTest {
 protected:
  void SetUp() override {
    // The tool side needs its own single-threaded COM apartment. TearDown undoes it.
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
  }
  void TearDown() override { CoUninitialize(); }
};

TEST_F(AccessibilityTest, ToolsHearEachBoxByItsDescriptionNameAndReadItsText) {
  Load(app::MainDescription(), app::kMainWindow);
  // Clicking this button fills the first box, so its text must not be empty (checked below).
  ui->Click(app::kButton4);
  SetFocus(hwnd(app::kEditBox2));
  ui->Type("abc \xE4\xBD\xA0\xE5\xA5\xBD");  // "abc 你好" as UTF-8
  struct Box {
    UnitId unit;
    const wchar_t* name;
    std::wstring text;
  };
  const Box boxes[] = {
      {app::kEditBox1, L"提示", runtime::win32::FromUtf8(ui->ShownUtf8(app::kEditBox1))},
      {app::kEditBox2, L"输入", L"abc 你好"},
  };
  // Keeps the value check from passing trivially on two empty strings.
  ASSERT_FALSE(boxes[0].text.empty());
  for (const Box& box : boxes) {
    SCOPED_TRACE(runtime::HexId(box.unit));
    const Accessible heard(hwnd(box.unit));
    ASSERT_EQ(heard.got(), S_OK);
    EXPECT_EQ(heard.Name(), box.name);
    EXPECT_EQ(heard.NameByDispatch(), box.name);
    EXPECT_EQ(heard.Role(), ROLE_SYSTEM_TEXT);
    EXPECT_EQ(heard.Value(), box.text);
    // All else is as the system's own edit control tells it.
    const Accessible standard = Accessible::Standard(hwnd(box.unit));
    // Only the name, the role and the value are set by the binding. The state must match the
    // standard proxy's.
    EXPECT_EQ(heard.State(), standard.State());
    EXPECT_EQ(heard.Window(), hwnd(box.unit));
  }
}

TEST_F(AccessibilityTest, ToolsHearTheWindowByItsTitleAndEachButtonByItsCaption) {
  Load(app::MainDescription(), app::kMainWindow);
  // The window is heard by its title, and each button by its caption.
  EXPECT_EQ(Accessible(native->Hwnd()).Name(),
            L"Vellumire 代码提取器（VANTO论坛）（制作人：Orvane）（版本：0.1）");
  const std::pair<UnitId, const wchar_t*> buttons[] = {
      {app::kButton2, L"悟空技能翻倍代码"}, {app::kButton3, L"让小怪掉4级强化石"},
      {app::kButton4, L"常用暴击直"},       {app::kButton6, L"虎丸进化代码"},
      {app::kButton7, L"无限使用法宝代码"}, {app::kButton8, L"让小怪...化石补充"},
      {app::kButton9, L"VANTO论坛官方群"},  {app::kButton10, L"VANTO论坛网址"},
      {app::kButton11, L"作者QQ"},
  };
  for (const auto& [unit, caption] : buttons) {
    EXPECT_EQ(Accessible(hwnd(unit)).Name(), caption) << runtime::HexId(unit);
  }
}

TEST_F(AccessibilityTest, ABoxWithoutANameKeepsWhatTheSystemFindsForIt) {
  // The colour window's boxes have no description name, so the name falls back to what the system
  // proxy reports.
  Load(kColourDescription, kColourWindow);
  const Accessible heard(hwnd(kWritable));
  ASSERT_EQ(heard.got(), S_OK);
  EXPECT_EQ(heard.Name(), Accessible::Standard(hwnd(kWritable)).Name());
  EXPECT_EQ(heard.Role(), ROLE_SYSTEM_TEXT);
}

TEST_F(AccessibilityTest, ABoxObjectGoesWithItsLastHolderEvenAfterTheWindow) {
  Load(app::MainDescription(), app::kMainWindow);
  const std::shared_ptr<runtime::win32::NativeObjects> objects = native->SharedObjects();
  // The count of system objects the binding holds, shared so it can still be read after the window
  // is gone.
  const int before = objects->Held();
  {
    const Accessible first(hwnd(app::kEditBox1));
    const Accessible second(hwnd(app::kEditBox1));
    // Each request makes an object of its own, so two holders add 2.
    EXPECT_EQ(objects->Held(), before + 2);
  }
  EXPECT_EQ(objects->Held(), before);

  // A tool may hold on past the window's end: the object still answers, then goes.
  auto held = std::make_unique<Accessible>(hwnd(app::kEditBox2));
  // Escape closes this program's window.
  ui->Press(driver::Key::Escape);
  ASSERT_FALSE(ui->WindowOpen());
  EXPECT_EQ(held->Name(), L"输入");
  EXPECT_EQ(objects->Held(), 1) << "the window freed its own, the tool's object lives on";
  held.reset();
  // Dropping the last holder takes the count to zero.
  EXPECT_EQ(objects->Held(), 0);
}

// The frame the core computes around a client area (the Linux window's client area comes from
// it) is the one the system computes for the same styles.
TEST(WindowsFrameTest, TheCoresFrameIsTheSystemsForEveryBorder) {
  // Covers border codes 0 through 6, each with and without a caption.
  for (int code = 0; code <= 6; ++code) {
    const auto border = static_cast<runtime::WindowBorder>(code);
    for (const bool caption : {false, true}) {
      SCOPED_TRACE("border " + std::to_string(code) + (caption ? ", caption" : ""));
      // A non-empty title and the control box together give the window a caption.
      const runtime::WindowSettings settings{
          .title = caption ? "t" : "", .border = border, .controlBox = caption};
      const runtime::windows_styles::NativeStyle style =
          runtime::windows_styles::WindowStyle(settings, false);
      RECT rect{100, 100, 200, 200};
      // AdjustWindowRectEx grows the 100-by-100 client rectangle by the frame. How far each side
      // moved is the inset; for instance, a result of {92, 69, 208, 208} means insets 8, 31, 8 and
      // 8.
      ASSERT_TRUE(AdjustWindowRectEx(&rect, style.style, FALSE, style.exStyle));
      const runtime::Insets frame = runtime::windows_styles::WindowsFrame(style);
      EXPECT_EQ(frame, (runtime::Insets{100 - rect.left, 100 - rect.top, rect.right - 200,
                                        rect.bottom - 200}));
    }
  }
}

}  // namespace

// The Windows styles a unit's settings give, and the frame Windows puts around a window of them.
#include "runtime/windows_styles.h"

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "runtime/registry.h"
#include "runtime/windows_frame.h"

namespace {

namespace styles = runtime::win32;
namespace st = runtime::win32::style;

TEST(StyleTest, MainWindowAndItsControls) {
  const auto read = runtime::Registry::Read(app::MainDescription());
  const auto& registry = std::get<runtime::Registry>(read);
  const auto& window = *registry.window(app::kMainWindow);
  EXPECT_EQ(styles::WindowStyle(window.windowUnit().window(), false),
            (styles::NativeStyle{st::kCaption | st::kSysMenu | st::kClipChildren, 0}));
  for (const auto& unit : window.units) {
    const auto& d = *unit.description;
    if (unit.kind() == runtime::Kind::EditBox) {
      const auto edit = styles::ComputeEditBoxStyle(unit.editBox(), d.disabled, d.tabStop);
      EXPECT_EQ(edit.style, st::kChild | st::kClipSiblings | st::kTabStop | st::kEditLeft |
                                st::kEditAutoHScroll);
      EXPECT_EQ(edit.edge, (styles::NativeStyle{0, st::kExClientEdge}));
    } else if (unit.kind() == runtime::Kind::Button) {
      EXPECT_EQ(styles::ComputeButtonStyle(unit.button(), d.disabled, d.tabStop),
                st::kChild | st::kClipSiblings | st::kTabStop | st::kButtonMultiLine |
                    st::kButtonCenter | st::kButtonVCenter);
    }
  }
}

TEST(StyleTest, WindowSettingsTable) {
  using runtime::WindowSettings;
  struct Case {
    WindowSettings settings;
    bool disabled;
    styles::NativeStyle expected;
  } cases[] = {
      {{.title = "", .controlBox = false}, false, {st::kDialogFrame | st::kClipChildren, 0}},
      {{.title = "t", .border = 0}, false, {st::kClipChildren, 0}},  // no frame, no caption
      {{.title = "t", .border = 1},
       false,
       {st::kCaption | st::kSysMenu | st::kThickFrame | st::kClipChildren, 0}},
      {{.title = "t", .border = 3, .controlBox = false},
       false,
       {st::kCaption | st::kThickFrame | st::kClipChildren, st::kExToolWindow}},
      {{.title = "t", .border = 4},
       false,
       {st::kCaption | st::kSysMenu | st::kClipChildren, st::kExToolWindow}},
      {{.title = "t", .border = 6, .maxButton = true, .minButton = true},
       true,
       {st::kCaption | st::kSysMenu | st::kMaximizeBox | st::kMinimizeBox | st::kDisabled |
            st::kClipChildren,
        st::kExClientEdge}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(styles::WindowStyle(c.settings, c.disabled), c.expected)
        << "border " << c.settings.border;
  }
}

TEST(StyleTest, EditBoxSettingsTable) {
  using runtime::EditBoxSettings;
  const std::uint32_t base = st::kChild | st::kClipSiblings;
  struct Case {
    EditBoxSettings settings;
    styles::EditBoxStyle expected;
  } cases[] = {
      {{.border = 0, .hideSelection = false},
       {base | st::kEditNoHideSel | st::kEditAutoHScroll, {}}},
      {{.border = 2, .multiLine = true},
       {base | st::kEditMultiLine | st::kEditAutoVScroll | st::kEditWantReturn,
        {0, st::kExDialogModalFrame}}},
      {{.border = 3, .multiLine = true, .scrollBars = 3},
       {base | st::kEditMultiLine | st::kEditAutoVScroll | st::kEditWantReturn |
            st::kEditAutoHScroll | st::kHScroll | st::kVScroll,
        {0, st::kExStaticEdge}}},
      {{.border = 4, .scrollBars = 3, .horizontalAlignment = 1},
       {base | st::kEditAutoHScroll | st::kEditCenter,
        {0, st::kExClientEdge | st::kExDialogModalFrame}}},
      {{.border = 5, .horizontalAlignment = 2, .inputMode = 1, .caseConversion = 1},
       {base | st::kEditAutoHScroll | st::kEditRight | st::kEditReadOnly | st::kEditLowerCase,
        {st::kBorder, 0}}},
      {{.border = 9, .inputMode = 2, .caseConversion = 2},
       {base | st::kEditAutoHScroll | st::kEditPassword | st::kEditUpperCase, {}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(styles::ComputeEditBoxStyle(c.settings, false, false), c.expected)
        << "border " << c.settings.border;
  }
}

TEST(StyleTest, ButtonSettingsTable) {
  using runtime::ButtonSettings;
  const std::uint32_t base = st::kChild | st::kClipSiblings | st::kButtonMultiLine;
  struct Case {
    ButtonSettings settings;
    bool disabled, icon, bitmap;
    std::uint32_t expected;
  } cases[] = {
      {{.buttonType = 1, .horizontalAlignment = 0, .verticalAlignment = 0},
       false,
       false,
       false,
       base | st::kButtonDefPush | st::kButtonLeft | st::kButtonTop},
      {{.buttonType = 7, .horizontalAlignment = 2, .verticalAlignment = 2},
       true,
       false,
       false,
       base | st::kButtonRight | st::kButtonBottom | st::kDisabled},
      {{.horizontalAlignment = 5, .verticalAlignment = 9},
       false,
       true,
       false,
       base | st::kButtonRight | st::kButtonBottom | st::kButtonIcon},
      {{}, false, false, true, base | st::kButtonCenter | st::kButtonVCenter | st::kButtonBitmap},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(styles::ComputeButtonStyle(c.settings, c.disabled, false, c.icon, c.bitmap),
              c.expected);
  }
}

TEST(WindowsFrameTest, TheMainWindowsClientAreaIsTheOneTheWindowsProgramHas) {
  const auto read = runtime::Registry::Read(app::MainDescription());
  const auto& window = *std::get<runtime::Registry>(read).window(app::kMainWindow);
  const runtime::UnitDescription& d = *window.windowUnit().description;
  EXPECT_EQ(styles::WindowsClientSize(window.windowUnit().window(), d.geometry, d.disabled),
            (runtime::Size{669, 206}));
}

TEST(WindowsFrameTest, FrameOfEachStyle) {
  using runtime::Insets;
  struct Case {
    const char* what;
    styles::NativeStyle style;
    Insets expected;
  } cases[] = {
      {"none", {st::kClipChildren, 0}, {0, 0, 0, 0}},
      {"a line", {st::kBorder, 0}, {1, 1, 1, 1}},
      {"dialog frame", {st::kDialogFrame, 0}, {3, 3, 3, 3}},
      {"caption", {st::kCaption | st::kSysMenu, 0}, {3, 22, 3, 3}},
      {"caption, sizing frame", {st::kCaption | st::kThickFrame, 0}, {4, 23, 4, 4}},
      {"tool window", {st::kCaption, st::kExToolWindow}, {3, 19, 3, 3}},
      {"tool window, sizing frame",
       {st::kCaption | st::kThickFrame, st::kExToolWindow},
       {4, 20, 4, 4}},
      {"caption, client edge", {st::kCaption, st::kExClientEdge}, {5, 24, 5, 5}},
      {"static edge", {0, st::kExStaticEdge}, {1, 1, 1, 1}},
      {"modal frame", {0, st::kExDialogModalFrame}, {3, 3, 3, 3}},
      {"modal frame over a static edge",
       {0, st::kExDialogModalFrame | st::kExStaticEdge},
       {3, 3, 3, 3}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(styles::WindowsFrame(c.style), c.expected) << c.what;
  }
}

}  // namespace

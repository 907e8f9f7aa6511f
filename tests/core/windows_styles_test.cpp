// The Windows styles a unit's settings give, and the frame Windows puts around a window of them.
#include "runtime/windows_styles.h"

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "runtime/registry.h"
#include "runtime/windows_frame.h"

namespace {

namespace styles = runtime::windows_styles;
namespace st = runtime::windows_styles::style;

// Reads the application's own description through the registry and checks the main window and each
// edit box and button on it; units with other settings pass unchecked, every edit box shares one
// expected style and every button another.
TEST(StyleTest, MainWindowAndItsControls) {
  const auto registry = runtime::Registry::Read(app::MainDescription());
  ASSERT_TRUE(registry.ok());
  const auto& window = *registry->window(app::kMainWindow);
  // The second argument is the disabled flag; in the settings table below, true adds kDisabled.
  EXPECT_EQ(styles::WindowStyle(window.settings(), false),
            (styles::NativeStyle{st::kCaption | st::kSysMenu | st::kClipChildren, 0}));
  for (const auto& unit : window.units) {
    const auto& d = *unit.description;
    if (const auto* box = unit.settingsIf<runtime::EditBoxSettings>()) {
      // The edit box result keeps the border apart from the rest: edge is a pair of plain and
      // extended bits, here a client edge on the extended side only.
      const auto edit = styles::ComputeEditBoxStyle(*box, d.disabled, d.tabStop);
      EXPECT_EQ(edit.style, st::kChild | st::kClipSiblings | st::kTabStop | st::kEditLeft |
                                st::kEditAutoHScroll);
      EXPECT_EQ(edit.edge, (styles::NativeStyle{0, st::kExClientEdge}));
    } else if (const auto* button = unit.settingsIf<runtime::ButtonSettings>()) {
      // Centred both ways is also what default button settings give, as the last row of the button
      // table shows.
      EXPECT_EQ(styles::ComputeButtonStyle(*button, d.disabled, d.tabStop),
                st::kChild | st::kClipSiblings | st::kTabStop | st::kButtonMultiLine |
                    st::kButtonCenter | st::kButtonVCenter);
    }
  }
}

// From the rows: an empty title without a control box gives a dialog frame and no caption; border
// None gives neither; a sizing border adds kThickFrame; tool-window borders add kExToolWindow on
// the extended side; controlBox false drops kSysMenu; the max and min buttons and the disabled
// flag each add their own bit; kClipChildren is in every row.
TEST(StyleTest, WindowSettingsTable) {
  using runtime::WindowBorder;
  using runtime::WindowSettings;
  struct Case {
    WindowSettings settings;
    bool disabled;
    styles::NativeStyle expected;
  } cases[] = {
      {{.title = "", .controlBox = false}, false, {st::kDialogFrame | st::kClipChildren, 0}},
      {{.title = "t", .border = WindowBorder::None},
       false,
       {st::kClipChildren, 0}},  // no frame, no caption
      {{.title = "t", .border = WindowBorder::Sizing},
       false,
       {st::kCaption | st::kSysMenu | st::kThickFrame | st::kClipChildren, 0}},
      {{.title = "t", .border = WindowBorder::SizingToolWindow, .controlBox = false},
       false,
       {st::kCaption | st::kThickFrame | st::kClipChildren, st::kExToolWindow}},
      {{.title = "t", .border = WindowBorder::FixedToolWindow},
       false,
       {st::kCaption | st::kSysMenu | st::kClipChildren, st::kExToolWindow}},
      {{.title = "t",
        .border = WindowBorder::FixedClientEdge,
        .maxButton = true,
        .minButton = true},
       true,
       {st::kCaption | st::kSysMenu | st::kMaximizeBox | st::kMinimizeBox | st::kDisabled |
            st::kClipChildren,
        st::kExClientEdge}},
  };
  // Rows have no names, so the border value is printed to tell a failing one apart.
  for (const Case& c : cases) {
    EXPECT_EQ(styles::WindowStyle(c.settings, c.disabled), c.expected)
        << "border " << static_cast<int>(c.settings.border);
  }
}

// From the rows: only hideSelection false adds kEditNoHideSel; multiLine adds multi-line, vertical
// auto-scroll and want-return, and gets horizontal auto-scroll and both scroll bars only with
// ScrollBars::Both, which a single line ignores; None, and a border outside the enum, give no
// edge, Raised a modal frame, Thin a static edge, SunkenAndRaised client edge and modal frame,
// Line kBorder on the plain side.
TEST(StyleTest, EditBoxSettingsTable) {
  using runtime::CaseConversion;
  using runtime::EditBoxBorder;
  using runtime::EditBoxSettings;
  using runtime::HorizontalAlignment;
  using runtime::InputMode;
  using runtime::ScrollBars;
  // Bits every edit box style carries, whatever its settings.
  const std::uint32_t base = st::kChild | st::kClipSiblings;
  struct Case {
    EditBoxSettings settings;
    styles::EditBoxStyle expected;
  } cases[] = {
      {{.border = EditBoxBorder::None, .hideSelection = false},
       {base | st::kEditNoHideSel | st::kEditAutoHScroll, {}}},
      {{.border = EditBoxBorder::Raised, .multiLine = true},
       {base | st::kEditMultiLine | st::kEditAutoVScroll | st::kEditWantReturn,
        {0, st::kExDialogModalFrame}}},
      {{.border = EditBoxBorder::Thin, .multiLine = true, .scrollBars = ScrollBars::Both},
       {base | st::kEditMultiLine | st::kEditAutoVScroll | st::kEditWantReturn |
            st::kEditAutoHScroll | st::kHScroll | st::kVScroll,
        {0, st::kExStaticEdge}}},
      {{.border = EditBoxBorder::SunkenAndRaised,
        .scrollBars = ScrollBars::Both,
        .horizontalAlignment = HorizontalAlignment::Centre},
       {base | st::kEditAutoHScroll | st::kEditCenter,
        {0, st::kExClientEdge | st::kExDialogModalFrame}}},
      {{.border = EditBoxBorder::Line,
        .horizontalAlignment = HorizontalAlignment::Right,
        .inputMode = InputMode::ReadOnly,
        .caseConversion = CaseConversion::ToLower},
       {base | st::kEditAutoHScroll | st::kEditRight | st::kEditReadOnly | st::kEditLowerCase,
        {st::kBorder, 0}}},
      {{.border = static_cast<EditBoxBorder>(9),
        .inputMode = InputMode::Password,
        .caseConversion = CaseConversion::ToUpper},
       {base | st::kEditAutoHScroll | st::kEditPassword | st::kEditUpperCase, {}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(styles::ComputeEditBoxStyle(c.settings, false, false), c.expected)
        << "border " << static_cast<int>(c.settings.border);
  }
}

// From the rows: ButtonType::Default adds kButtonDefPush and an unknown type adds nothing;
// out-of-range alignments fall to Right and Bottom, the same bits as naming them; the disabled,
// icon and bitmap flags each add one bit; default settings centre the caption both ways.
TEST(StyleTest, ButtonSettingsTable) {
  using runtime::ButtonSettings;
  using runtime::ButtonType;
  using runtime::HorizontalAlignment;
  using runtime::VerticalAlignment;
  // Every row carries multi-line, whatever its settings.
  const std::uint32_t base = st::kChild | st::kClipSiblings | st::kButtonMultiLine;
  struct Case {
    ButtonSettings settings;
    bool disabled, icon, bitmap;
    std::uint32_t expected;
  } cases[] = {
      {{.buttonType = ButtonType::Default,
        .horizontalAlignment = HorizontalAlignment::Left,
        .verticalAlignment = VerticalAlignment::Top},
       false,
       false,
       false,
       base | st::kButtonDefPush | st::kButtonLeft | st::kButtonTop},
      {{.buttonType = static_cast<ButtonType>(7),
        .horizontalAlignment = HorizontalAlignment::Right,
        .verticalAlignment = VerticalAlignment::Bottom},
       true,
       false,
       false,
       base | st::kButtonRight | st::kButtonBottom | st::kDisabled},
      {{.horizontalAlignment = static_cast<HorizontalAlignment>(5),
        .verticalAlignment = static_cast<VerticalAlignment>(9)},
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
  ASSERT_TRUE(read.ok());
  const auto& window = *read->window(app::kMainWindow);
  const runtime::UnitDescription& d = *window.windowUnit().description;
  // WindowsClientSize works from the window's settings, geometry and disabled flag; the expected
  // size is fixed, so a change to the main window's description or to the frame rules shows here.
  EXPECT_EQ(styles::WindowsClientSize(window.settings(), d.geometry, d.disabled),
            (runtime::Size{669, 206}));
}

// The second inset carries the caption: a bare dialog frame is 3 on each side, a caption raises
// the top to 22 and a tool window's caption to 19; a thick frame adds 1 all round (4, 23), a
// client edge 2 (5, 24); a line or static edge is 1, and a static edge under a modal frame adds
// nothing.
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

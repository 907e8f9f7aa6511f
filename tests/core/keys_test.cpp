/*
 * Tests the key router. RouteKey takes a key press, the window's key settings, the focused control
 * if there is one, and the window's buttons, and returns an outcome with the unit it acts on. Each
 * table case states the decision expected. The loop also checks that consumed() is true exactly
 * when the outcome is not PassOn. KeyOfVirtualKey turns virtual-key codes into the presses
 * RouteKey reads, and CaptionMarks finds an &-marked letter in a caption.
 */
#include "runtime/keys.h"

#include <gtest/gtest.h>

namespace {

using runtime::FocusedControl;
using runtime::KeyButton;
using runtime::KeyCode;
using runtime::KeyDecision;
using runtime::KeyOutcome;
using runtime::KeyPress;
using runtime::Kind;
using runtime::Modifiers;

constexpr Modifiers kNone{};
constexpr Modifiers kShift{.shift = true};
constexpr Modifiers kCtrl{.ctrl = true};
constexpr Modifiers kAlt{.alt = true};

// The ids of these controls matter only where a Click decision names them, as the default button's
// 3 does.
const FocusedControl kOneLineBox{.id = 1, .kind = Kind::EditBox};
const FocusedControl kMultiLineBox{.id = 1, .kind = Kind::EditBox, .wantsEnter = true};
const FocusedControl kPlainButton{.id = 2, .kind = Kind::Button};
const FocusedControl kDefaultButton{.id = 3, .kind = Kind::Button, .defaultButton = true};

// Captions without & marks, so no Alt+letter can click them.
const KeyButton kPlainButtons[] = {{.id = 2, .caption = "Open"}, {.id = 5, .caption = "Save"}};
// The hidden button 3 and the disabled button 4 are skipped although their letters are marked.
// Button 5's mark follows two-byte GBK characters. Button 6 marks a digit, reached with Alt and a
// keypad digit.
const KeyButton kMarkedButtons[] = {
    {.id = 2, .caption = "&Open"},
    {.id = 3, .visible = false, .caption = "&Hidden"},
    {.id = 4, .enabled = false, .caption = "&Gone"},
    {.id = 5, .caption = "\xB1\xA3\xB4\xE6(&S)"},  // a GBK caption
    {.id = 6, .caption = "Item &2"},
};
// Unit 7 is a default button but is disabled, so "the first enabled default" is 8.
const KeyButton kWithDefault[] = {{.id = 2},
                                  {.id = 7, .enabled = false, .defaultButton = true},
                                  {.id = 8, .defaultButton = true}};

// An expected {} is the default KeyDecision, which these cases use for a key passed on.
struct Case {
  const char* name;
  KeyPress key;
  std::optional<FocusedControl> focused;
  std::span<const KeyButton> buttons;
  runtime::WindowKeySettings window;
  KeyDecision expected;
};

TEST(KeysTest, WindowRules) {
  // The default settings, under which Escape and Alt+F4 close, and Enter neither moves the focus
  // nor clicks a focused plain button.
  const runtime::WindowKeySettings standard{};
  const runtime::WindowKeySettings noEscape{.escapeCloses = false};
  const runtime::WindowKeySettings enterMoves{.enterMovesFocus = true};
  // Under a page's rule, Enter on a focused button clicks that button, 2, rather than the default
  // button 8. In a one-line box it still clicks 8.
  const runtime::WindowKeySettings page{.enterClicksFocusedButton = true};
  // With this setting, Alt+F4 is passed on, not closed by the router itself.
  const runtime::WindowKeySettings systemCloses{.altF4Closes = false};
  const Case cases[] = {
      {"Tab walks",
       {KeyCode::Tab, 0, kNone},
       kOneLineBox,
       kPlainButtons,
       standard,
       {KeyOutcome::FocusNext}},
      {"Shift+Tab walks back",
       {KeyCode::Tab, 0, kShift},
       kPlainButton,
       kPlainButtons,
       standard,
       {KeyOutcome::FocusPrevious}},
      {"Ctrl+Tab passes", {KeyCode::Tab, 0, kCtrl}, kOneLineBox, kPlainButtons, standard, {}},
      {"Ctrl+Shift+Tab passes",
       {KeyCode::Tab, 0, {.ctrl = true, .shift = true}},
       kOneLineBox,
       kPlainButtons,
       standard,
       {}},
      {"Escape closes",
       {KeyCode::Escape, 0, kNone},
       kPlainButton,
       kPlainButtons,
       standard,
       {KeyOutcome::Close}},
      {"Escape without EscapeCloses",
       {KeyCode::Escape, 0, kNone},
       kPlainButton,
       kPlainButtons,
       noEscape,
       {}},
      {"Shift+Escape", {KeyCode::Escape, 0, kShift}, kPlainButton, kPlainButtons, standard, {}},
      {"Ctrl+Escape", {KeyCode::Escape, 0, kCtrl}, kPlainButton, kPlainButtons, standard, {}},
      {"Enter on a plain button",
       {KeyCode::Enter, 0, kNone},
       kPlainButton,
       kPlainButtons,
       standard,
       {}},
      {"Enter on a plain button, a page's rule",
       {KeyCode::Enter, 0, kNone},
       kPlainButton,
       kWithDefault,
       page,
       {KeyOutcome::Click, 2}},
      {"Shift+Enter on a plain button, a page's rule",
       {KeyCode::Enter, 0, kShift},
       kPlainButton,
       kPlainButtons,
       page,
       {}},
      {"Enter on a disabled focused button, a page's rule",
       {KeyCode::Enter, 0, kNone},
       FocusedControl{.id = 2, .kind = Kind::Button, .enabled = false},
       kPlainButtons,
       page,
       {}},
      {"Enter in a one-line box, a page's rule",
       {KeyCode::Enter, 0, kNone},
       kOneLineBox,
       kWithDefault,
       page,
       {KeyOutcome::Click, 8}},
      {"Enter in a one-line box",
       {KeyCode::Enter, 0, kNone},
       kOneLineBox,
       kPlainButtons,
       standard,
       {}},
      {"Enter on a default button",
       {KeyCode::Enter, 0, kNone},
       kDefaultButton,
       kPlainButtons,
       standard,
       {KeyOutcome::Click, 3}},
      {"Enter finds the first enabled default button",
       {KeyCode::Enter, 0, kNone},
       kOneLineBox,
       kWithDefault,
       standard,
       {KeyOutcome::Click, 8}},
      {"a multi-line box keeps Enter",
       {KeyCode::Enter, 0, kNone},
       kMultiLineBox,
       kWithDefault,
       standard,
       {}},
      {"Enter moves the focus",
       {KeyCode::Enter, 0, kNone},
       kOneLineBox,
       kWithDefault,
       enterMoves,
       {KeyOutcome::FocusNext}},
      {"Shift+Enter", {KeyCode::Enter, 0, kShift}, kOneLineBox, kWithDefault, standard, {}},
      {"F1", {KeyCode::F1, 0, kNone}, kOneLineBox, kPlainButtons, standard, {}},
      {"Alt+F4 closes",
       {KeyCode::F4, 0, kAlt},
       kOneLineBox,
       kPlainButtons,
       standard,
       {KeyOutcome::Close}},
      {"Alt+Shift+F4 closes",
       {KeyCode::F4, 0, {.alt = true, .shift = true}},
       kMultiLineBox,
       kPlainButtons,
       standard,
       {KeyOutcome::Close}},
      {"Alt+F4 closes with no focused control",
       {KeyCode::F4, 0, kAlt},
       std::nullopt,
       kPlainButtons,
       noEscape,
       {KeyOutcome::Close}},
      {"F4 alone", {KeyCode::F4, 0, kNone}, kOneLineBox, kPlainButtons, standard, {}},
      {"Ctrl+Alt+F4",
       {KeyCode::F4, 0, {.ctrl = true, .alt = true}},
       kOneLineBox,
       kPlainButtons,
       standard,
       {}},
      {"Alt+F4 left to a window system that closes on it",
       {KeyCode::F4, 0, kAlt},
       kOneLineBox,
       kPlainButtons,
       systemCloses,
       {}},
      {"Shift+F10 in a box",
       {KeyCode::F10, 0, kShift},
       kOneLineBox,
       kPlainButtons,
       standard,
       {KeyOutcome::ContextMenu}},
      {"Shift+F10 on a button is used up too",
       {KeyCode::F10, 0, kShift},
       kPlainButton,
       kPlainButtons,
       standard,
       {KeyOutcome::ContextMenu}},
      {"F10 alone", {KeyCode::F10, 0, kNone}, kOneLineBox, kPlainButtons, standard, {}},
      {"Ctrl+Shift+F10",
       {KeyCode::F10, 0, {.ctrl = true, .shift = true}},
       kOneLineBox,
       kPlainButtons,
       standard,
       {}},
      {"Alt+letter without marks",
       {KeyCode::Character, 'o', kAlt},
       kOneLineBox,
       kPlainButtons,
       standard,
       {}},
      {"Alt+letter marked",
       {KeyCode::Character, 'o', kAlt},
       kOneLineBox,
       kMarkedButtons,
       standard,
       {KeyOutcome::Click, 2}},
      {"Alt+capital letter marked",
       {KeyCode::Character, 'O', kAlt},
       kOneLineBox,
       kMarkedButtons,
       standard,
       {KeyOutcome::Click, 2}},
      {"Alt+letter of a hidden button",
       {KeyCode::Character, 'h', kAlt},
       kOneLineBox,
       kMarkedButtons,
       standard,
       {}},
      {"Alt+letter of a disabled button",
       {KeyCode::Character, 'g', kAlt},
       kOneLineBox,
       kMarkedButtons,
       standard,
       {}},
      {"Alt+letter in a GBK caption",
       {KeyCode::Character, 's', kAlt},
       kOneLineBox,
       kMarkedButtons,
       standard,
       {KeyOutcome::Click, 5}},
      {"Alt+keypad digit",
       {KeyCode::KeypadDigit, '2', kAlt},
       kOneLineBox,
       kMarkedButtons,
       standard,
       {KeyOutcome::Click, 6}},
      {"Ctrl+Alt+letter",
       {KeyCode::Character, 'o', {.ctrl = true, .alt = true}},
       kOneLineBox,
       kMarkedButtons,
       standard,
       {}},
      {"letter without Alt",
       {KeyCode::Character, 'o', kNone},
       kOneLineBox,
       kMarkedButtons,
       standard,
       {}},
      {"Alt+punctuation",
       {KeyCode::Character, '(', kAlt},
       kOneLineBox,
       kMarkedButtons,
       standard,
       {}},
      {"no focused control, Tab",
       {KeyCode::Tab, 0, kNone},
       std::nullopt,
       kPlainButtons,
       standard,
       {KeyOutcome::FocusNext}},
  };
  for (const Case& c : cases) {
    // Cases run one at a time; the name tags any failure.
    const KeyDecision got = runtime::RouteKey(c.key, c.window, c.focused, c.buttons);
    EXPECT_EQ(got.outcome, c.expected.outcome) << c.name;
    EXPECT_EQ(got.unit, c.expected.unit) << c.name;
    // Catches a decision whose outcome and consumed() disagree.
    EXPECT_EQ(got.consumed(), c.expected.outcome != KeyOutcome::PassOn) << c.name;
  }
}

// Both the Windows binding and the page read their keys as virtual-key codes.
TEST(KeysTest, VirtualKeys) {
  struct VirtualKeyCase {
    unsigned code;
    KeyCode expected;
    char32_t character;
  };
  // Letter codes give lowercase characters, and the keypad codes 0x60 to 0x69 give '0' to '9' as
  // KeypadDigit. The codes just outside each range, and keys no rule uses, give Other with no
  // character.
  const VirtualKeyCase cases[] = {
      {0x09, KeyCode::Tab, 0},
      {0x0D, KeyCode::Enter, 0},
      {0x1B, KeyCode::Escape, 0},
      {0x70, KeyCode::F1, 0},
      {0x73, KeyCode::F4, 0},
      {0x79, KeyCode::F10, 0},
      {'0', KeyCode::Character, '0'},
      {'9', KeyCode::Character, '9'},
      {'A', KeyCode::Character, 'a'},
      {'Z', KeyCode::Character, 'z'},
      {0x60, KeyCode::KeypadDigit, '0'},
      {0x69, KeyCode::KeypadDigit, '9'},
      // Neighbours of the ranges and keys the rules leave alone.
      {'/', KeyCode::Other, 0},
      {':', KeyCode::Other, 0},
      {'@', KeyCode::Other, 0},
      {'[', KeyCode::Other, 0},
      {0x5F, KeyCode::Other, 0},
      {0x6A, KeyCode::Other, 0},
      {0x72, KeyCode::Other, 0},
      {0x74, KeyCode::Other, 0},
      {0x7A, KeyCode::Other, 0},
      {0x10, KeyCode::Other, 0},
  };
  for (const VirtualKeyCase& c : cases) {
    // Passes Ctrl alone; the checks below require the modifiers to come back unchanged for every
    // code.
    const KeyPress key = runtime::KeyOfVirtualKey(c.code, kCtrl);
    EXPECT_EQ(key.code, c.expected) << "code " << c.code;
    EXPECT_EQ(key.character, c.character) << "code " << c.code;
    EXPECT_TRUE(key.modifiers.ctrl && !key.modifiers.alt && !key.modifiers.shift)
        << "code " << c.code;
  }
}

// A match needs an & directly before the letter and ignores case, so 'A' matches "&As". A trailing
// & marks nothing, and a null caption gives false.
TEST(KeysTest, CaptionMarks) {
  EXPECT_TRUE(runtime::CaptionMarks("&File", 'f'));
  EXPECT_TRUE(runtime::CaptionMarks("Save &As", 'A'));
  EXPECT_FALSE(runtime::CaptionMarks("File&", 'f'));
  EXPECT_FALSE(runtime::CaptionMarks("File", 'f'));
  EXPECT_FALSE(runtime::CaptionMarks(nullptr, 'f'));
}

}  // namespace

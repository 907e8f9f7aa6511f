// The main window at the keyboard: initial focus, Tab walk, Escape, keys that click nothing,
// focus kept across a switch to another window.
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "tests/driver/driver.h"

namespace {

using driver::Driver;
using driver::Key;

class MainWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    ui = Driver::Create(app::MainDescription());
    ui->Load(app::kMainWindow);
  }
  std::unique_ptr<Driver> ui;
};

const std::vector<runtime::UnitId> kTabWalk = {
    app::kEditBox1, app::kButton2, app::kButton3,  app::kButton4,  app::kButton6, app::kButton7,
    app::kButton8,  app::kButton9, app::kButton10, app::kButton11, app::kEditBox2};

TEST_F(MainWindowTest, FocusStartsInTheDisplayBox) {
  EXPECT_TRUE(ui->WindowOpen());
  EXPECT_EQ(ui->Focused(), app::kEditBox1);
}

// On the desktop the walk wraps round; on a page Tab after the last control and Shift+Tab before
// the first leave the window for the browser's own controls.
TEST_F(MainWindowTest, TabWalksEveryControlInOrderThenWrapsOrLeaves) {
  for (std::size_t i = 1; i < kTabWalk.size(); ++i) {
    ui->Press(Key::Tab);
    EXPECT_EQ(ui->Focused(), kTabWalk[i]) << "after " << i << " Tabs";
  }
  ui->Press(Key::Tab);
  if (ui->Conventions().tabLeavesAtEnds) {
    EXPECT_EQ(ui->Focused(), std::nullopt) << "Tab after the last control";
  } else {
    EXPECT_EQ(ui->Focused(), kTabWalk.front()) << "Tab after the last control";
  }
}

TEST_F(MainWindowTest, ShiftTabWalksBackwardsThenWrapsOrLeaves) {
  ui->Press(Key::Tab, {.shift = true});
  if (ui->Conventions().tabLeavesAtEnds) {
    EXPECT_EQ(ui->Focused(), std::nullopt) << "Shift+Tab before the first control";
    ui->Click(kTabWalk.back());
  } else {
    EXPECT_EQ(ui->Focused(), kTabWalk.back()) << "Shift+Tab before the first control";
  }
  for (std::size_t i = 2; i <= kTabWalk.size(); ++i) {
    ui->Press(Key::Tab, {.shift = true});
    EXPECT_EQ(ui->Focused(), kTabWalk[kTabWalk.size() - i]) << "after " << i << " Shift+Tabs";
  }
}

TEST_F(MainWindowTest, TabWithCtrlOrAltDoesNotWalk) {
  ui->Press(Key::Tab, {.ctrl = true});
  ui->Press(Key::Tab, {.alt = true});
  EXPECT_EQ(ui->Focused(), app::kEditBox1);
}

TEST_F(MainWindowTest, EscapeClosesWhicheverControlHasTheFocus) {
  ui->Press(Key::Tab);
  ui->Press(Key::Tab);
  ASSERT_EQ(ui->Focused(), app::kButton3);
  ui->Press(Key::Escape);
  EXPECT_FALSE(ui->WindowOpen());
}

TEST_F(MainWindowTest, EscapeWithAModifierDoesNotClose) {
  ui->Press(Key::Escape, {.shift = true});
  ui->Press(Key::Escape, {.ctrl = true});
  EXPECT_TRUE(ui->WindowOpen());
}

TEST_F(MainWindowTest, AltF4ClosesButNotWithCtrlOrWithoutAlt) {
  ui->Press(Key::F4);
  ui->Press(Key::F4, {.ctrl = true, .alt = true});
  EXPECT_TRUE(ui->WindowOpen());
  ui->Press(Key::Tab);
  ui->Press(Key::F4, {.alt = true});
  EXPECT_FALSE(ui->WindowOpen());
}

// On a page Enter clicks the focused button (the hint buttons' tests); in a box it clicks nothing.
TEST_F(MainWindowTest, EnterF1AndAltKeysClickNothing) {
  const bool enterClicksButtons = ui->Conventions().enterClicksFocusedButton;
  for (std::size_t i = 0; i < kTabWalk.size(); ++i) {
    if (i > 0) ui->Press(Key::Tab);
    const bool onABox = kTabWalk[i] == app::kEditBox1 || kTabWalk[i] == app::kEditBox2;
    if (onABox || !enterClicksButtons) ui->Press(Key::Enter);
    ui->Press(Key::F1);
  }
  ui->Click(app::kEditBox1);
  for (char c = 'a'; c <= 'z'; ++c) ui->Press(Key::Character, {.alt = true}, c);
  for (char c = '0'; c <= '9'; ++c) ui->Press(Key::Character, {.alt = true}, c);
  EXPECT_TRUE(ui->WindowOpen());
  EXPECT_EQ(ui->ShownText(app::kEditBox1), "");
}

TEST_F(MainWindowTest, FocusComesBackAfterSwitchingAway) {
  for (int i = 0; i < 5; ++i) ui->Press(Key::Tab);
  ASSERT_EQ(ui->Focused(), app::kButton7);
  ui->SwitchAwayAndBack();
  EXPECT_EQ(ui->Focused(), app::kButton7);
}

}  // namespace

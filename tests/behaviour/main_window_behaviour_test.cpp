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

TEST_F(MainWindowTest, TabWalksEveryControlInOrderAndWraps) {
  for (std::size_t i = 1; i <= kTabWalk.size(); ++i) {
    ui->Press(Key::Tab);
    EXPECT_EQ(ui->Focused(), kTabWalk[i % kTabWalk.size()]) << "after " << i << " Tabs";
  }
}

TEST_F(MainWindowTest, ShiftTabWalksBackwardsAndWraps) {
  for (std::size_t i = 1; i <= kTabWalk.size(); ++i) {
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

TEST_F(MainWindowTest, EnterF1AndAltKeysClickNothing) {
  for (std::size_t i = 0; i < kTabWalk.size(); ++i) {
    ui->Press(Key::Enter);
    ui->Press(Key::F1);
    ui->Press(Key::Tab);
  }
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

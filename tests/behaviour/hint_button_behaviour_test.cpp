// The hint buttons: each click puts its exact text into the display box, replacing what was
// there; Space clicks a focused button, and Enter does on a page.
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "runtime/ids.h"
#include "tests/behaviour/hint_bytes.h"
#include "tests/driver/driver.h"

namespace {

using driver::Driver;
using driver::Key;
namespace prop = runtime::property;

class HintButtonTest : public testing::Test {
 protected:
  void SetUp() override {
    ui = Driver::Create(app::MainDescription());
    ui->Load(app::kMainWindow);
  }
  std::string content() {
    return ui->inspector().ReadText(app::kMainWindow, app::kEditBox1, prop::edit_box::kContent);
  }
  int integer(int property) {
    return ui->inspector().ReadInteger(app::kMainWindow, app::kEditBox1, property);
  }
  std::unique_ptr<Driver> ui;
};

TEST_F(HintButtonTest, EachButtonShowsItsExactTextWithCaretAtStart) {
  for (const auto& hint : behaviour::ExpectedHints()) {
    SCOPED_TRACE(hint.button);
    ui->Click(hint.unit);
    EXPECT_EQ(content(), hint.bytes);
    EXPECT_EQ(ui->ShownText(app::kEditBox1), hint.bytes);
    EXPECT_EQ(integer(prop::edit_box::kSelStart), 0);
    EXPECT_EQ(integer(prop::edit_box::kSelLength), 0);
    EXPECT_EQ(ui->Focused(), hint.unit);
  }
}

TEST_F(HintButtonTest, AClickReplacesTypedTextAndTheLastClickWins) {
  ui->Type("typed by the user");
  ASSERT_EQ(content(), "typed by the user");
  const auto& hints = behaviour::ExpectedHints();
  ui->Click(hints[0].unit);
  ui->Click(hints[5].unit);
  EXPECT_EQ(content(), hints[5].bytes);
  ui->Click(hints[5].unit);
  EXPECT_EQ(content(), hints[5].bytes);
}

// Enter on a focused button that is not the default clicks nothing on the desktop, and clicks it
// on a page, as on every web page.
TEST_F(HintButtonTest, SpaceClicksTheFocusedButtonAndEnterOnlyOnAPage) {
  const auto& hints = behaviour::ExpectedHints();
  ui->Press(Key::Tab);  // 按钮2
  ui->Press(Key::Enter);
  EXPECT_EQ(content(), ui->Conventions().enterClicksFocusedButton ? hints[0].bytes : "");
  ui->Press(Key::Tab);  // 按钮3
  ui->Press(Key::Space);
  EXPECT_EQ(content(), hints[1].bytes);
  EXPECT_EQ(ui->Focused(), hints[1].unit);
}

TEST_F(HintButtonTest, ButtonsShowTheirCaptions) {
  // 按钮11's caption, 作者QQ, in GBK.
  EXPECT_EQ(ui->ShownText(app::kButton11),
            "\xD7\xF7\xD5\xDF"
            "QQ");
}

}  // namespace

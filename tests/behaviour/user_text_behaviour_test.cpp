// What the user typed into a box stays as it was: across a switch to another window and back,
// across a walk of the focus through the other controls, and for a pasted line as long as a box
// holds; the keyboard's way into a box selects its text, a click's not.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/main_window.h"
#include "tests/behaviour/hint_bytes.h"
#include "tests/driver/driver.h"

namespace {

using driver::Driver;
using driver::Key;
namespace prop = runtime::property;

class UserTextTest : public testing::Test {
 protected:
  void SetUp() override {
    ui = Driver::Create(app::MainDescription());
    ui->Load(app::kMainWindow);
    ui->Click(app::kEditBox2);
    ASSERT_EQ(ui->Focused(), app::kEditBox2);
  }
  // Caret after the eighth of ten characters; with `selected`, the three before it selected.
  void TypeAndPlaceCaret(int selected) {
    ui->Type("abcdefghij");
    ui->Press(Key::Home);
    for (int i = 0; i < 8; ++i) ui->Press(Key::Right);
    for (int i = 0; i < selected; ++i) ui->Press(Key::Left, {.shift = true});
  }
  int Read(int property) {
    return ui->inspector().ReadInteger(app::kMainWindow, app::kEditBox2, property);
  }
  std::unique_ptr<Driver> ui;
};

TEST_F(UserTextTest, CaretAndSelectionSurviveASwitchToAnotherWindowAndBack) {
  for (const int selected : {0, 3}) {
    SCOPED_TRACE(selected ? "with a selection" : "caret only");
    ui->runtime().WriteProperty(app::kMainWindow, app::kEditBox2, prop::edit_box::kContent, -1, 0,
                                0);
    TypeAndPlaceCaret(selected);
    ui->SwitchAwayAndBack();
    ASSERT_EQ(ui->Focused(), app::kEditBox2);
    EXPECT_EQ(Read(prop::edit_box::kSelStart), 8 - selected);
    EXPECT_EQ(Read(prop::edit_box::kSelLength), selected);
    ui->Type("Q");
    EXPECT_EQ(ui->ShownText(app::kEditBox2), selected ? "abcdeQij" : "abcdefghQij");
  }
}

// Characters of a text of the basic plane, as the boxes count them.
int Characters(const std::string& utf8) {
  int count = 0;
  for (const char byte : utf8) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  return count;
}

struct Entry {
  const char* how;
  runtime::UnitId box;
  void (*go)(Driver&);
  bool wraps = false;  // round the end of the walk, which a page leaves instead
};

// From the free box, with its caret in the middle of its text, to a box by the keyboard.
const Entry kKeyboardEntries[] = {
    {"Tab round every control", app::kEditBox2,
     [](Driver& ui) {
       for (int i = 0; i < 11; ++i) ui.Press(Key::Tab);
     },
     true},
    {"Shift+Tab round every control", app::kEditBox2,
     [](Driver& ui) {
       for (int i = 0; i < 11; ++i) ui.Press(Key::Tab, {.shift = true});
     },
     true},
    {"Tab on to the display box", app::kEditBox1, [](Driver& ui) { ui.Press(Key::Tab); }, true},
    {"Shift+Tab back to the free box", app::kEditBox2,
     [](Driver& ui) {
       ui.Press(Key::Tab, {.shift = true});
       ui.Press(Key::Tab);
     }},
    {"Shift+Tab back to the display box", app::kEditBox1,
     [](Driver& ui) {
       for (int i = 0; i < 10; ++i) ui.Press(Key::Tab, {.shift = true});
     }},
};

TEST_F(UserTextTest, TabOrShiftTabIntoABoxSelectsItsWholeText) {
  const behaviour::ExpectedHint& hint = behaviour::ExpectedHints().front();
  ui->Click(hint.unit);
  for (const Entry& entry : kKeyboardEntries) {
    if (entry.wraps && ui->Conventions().tabLeavesAtEnds) continue;
    SCOPED_TRACE(entry.how);
    ui->Click(app::kEditBox2);
    ui->runtime().WriteProperty(app::kMainWindow, app::kEditBox2, prop::edit_box::kContent, -1, 0,
                                0);
    TypeAndPlaceCaret(0);
    entry.go(*ui);
    ASSERT_EQ(ui->Focused(), entry.box);
    const std::string before = ui->ShownText(entry.box);
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(ui->inspector().ReadInteger(app::kMainWindow, entry.box, prop::edit_box::kSelStart),
              0);
    EXPECT_EQ(ui->inspector().ReadInteger(app::kMainWindow, entry.box, prop::edit_box::kSelLength),
              Characters(ui->ShownUtf8(entry.box)));
    ui->Type("Q");
    EXPECT_EQ(ui->ShownText(entry.box), "Q");
  }
}

TEST_F(UserTextTest, AClickIntoABoxPutsTheCaretWhereItClicksAndSelectsNothing) {
  TypeAndPlaceCaret(3);
  ui->Press(Key::Tab, {.shift = true});
  ui->PressMouseAt(app::kEditBox2, 3, 40);
  ASSERT_EQ(ui->Focused(), app::kEditBox2);
  EXPECT_EQ(Read(prop::edit_box::kSelStart), 0);
  EXPECT_EQ(Read(prop::edit_box::kSelLength), 0);
}

// One line of `units` UTF-16 units: Latin, CJK, emoji outside the basic plane and Hebrew.
std::string LongLine(std::size_t units) {
  const std::string piece =
      "Vellumire \xE4\xBB\xA3\xE7\xA0\x81 \xF0\x9F\x98\x80 \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D ";
  std::size_t pieceUnits = 0;  // a lead byte of four makes two units, other lead bytes one
  for (const char byte : piece) {
    const auto b = static_cast<unsigned char>(byte);
    if ((b & 0xC0) != 0x80) pieceUnits += b >= 0xF0 ? 2 : 1;
  }
  std::string line;
  line.reserve(units / pieceUnits * piece.size() + pieceUnits);
  for (std::size_t n = 0; n + pieceUnits <= units; n += pieceUnits) line += piece;
  line.append(units % pieceUnits, 'x');
  return line;
}

TEST_F(UserTextTest, ALongPasteIsKeptWholeAndTheBoxStaysUsable) {
  // As long as a box holds here, with room for one more character; at most about a megabyte.
  const std::string line = LongLine(std::min<std::size_t>(ui->LongestLine() - 1, 700'000));
  ui->Paste(line);
  EXPECT_EQ(ui->ShownUtf8(app::kEditBox2), line);
  ui->Press(Key::End);
  ui->Type("Z");
  EXPECT_EQ(ui->ShownUtf8(app::kEditBox2), line + "Z");
  const behaviour::ExpectedHint& hint = behaviour::ExpectedHints().front();
  ui->Click(hint.unit);
  EXPECT_EQ(ui->ShownText(app::kEditBox1), hint.bytes) << hint.button;
  EXPECT_EQ(ui->ShownUtf8(app::kEditBox2), line + "Z");
}

}  // namespace

// Edit boxes through the runtime: the Content write and read, the events a box raises, the
// failure report for a write that cannot be made.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "app/main_window.h"
#include "runtime/ids.h"
#include "tests/driver/driver.h"

namespace {

using driver::Driver;
using runtime::UnitId;
namespace prop = runtime::property;
namespace ev = runtime::event;

// Every runtime write and inspector read names this window together with a unit. The failure test
// passes a different window number to make a write fail.
constexpr runtime::WindowId kWindow = 0x5201000F;
// The box most tests use. It is the only unit whose ContentChanged routine is bound, so
// ContentChangedCount sees only its events.
constexpr UnitId kBox = 0x16000001;
constexpr UnitId kButton = 0x16000002;
// Has no routines, so nothing it raises reaches g_events. Its 80-pixel height gives the band tests
// a taller box than kBox's 32 pixels.
constexpr UnitId kOtherBox = 0x16000003;

// What the bound routines saw, in order.
std::vector<std::pair<UnitId, int>> g_events;
// One instantiation per unit and event pair lets a routine with no arguments still report who
// fired it. Each call appends to g_events, which SetUp clears, so a test sees only what it caused.
template <UnitId unit, int event>
void Record() {
  g_events.emplace_back(unit, event);
}

// Binds content changes and both focus events of kBox. A single write or keystroke therefore shows
// up as exactly one (kBox, kContentChanged) entry.
constexpr runtime::EventRoutine kBoxRoutines[] = {
    {ev::kContentChanged, &Record<kBox, ev::kContentChanged>},
    {ev::kFocusGained, &Record<kBox, ev::kFocusGained>},
    {ev::kFocusLost, &Record<kBox, ev::kFocusLost>}};
// The button binds only focus events. A Tab from kBox therefore records the box losing focus and
// the button gaining it, with nothing else in between.
constexpr runtime::EventRoutine kButtonRoutines[] = {
    {ev::kFocusGained, &Record<kButton, ev::kFocusGained>},
    {ev::kFocusLost, &Record<kButton, ev::kFocusLost>}};

// No unit sets a tab index. As the focus tests show, ties then put the later unit first in the
// walk. So kBox takes the focus on load and Tab goes from kBox to kButton and then to kOtherBox;
// reordering these entries changes which unit starts focused.
constexpr runtime::UnitDescription kUnits[] = {
    {.id = 0x06000000, .kind = runtime::Kind::Window, .geometry = {0, 0, 400, 200}},
    {.id = kOtherBox,
     .kind = runtime::Kind::EditBox,
     .geometry = {0, 120, 300, 80},
     .tabStop = true},
    {.id = kButton,
     .kind = runtime::Kind::Button,
     .geometry = {0, 40, 100, 40},
     .tabStop = true,
     .routines = kButtonRoutines},
    {.id = kBox,
     .kind = runtime::Kind::EditBox,
     .geometry = {0, 0, 300, 32},
     .tabStop = true,
     .routines = kBoxRoutines},
};
// The single window that Load opens in SetUp.
constexpr runtime::WindowDescription kWindows[] = {{kWindow, kUnits}};
constexpr runtime::ApplicationDescription kDescription{kWindows};

// Each test gets its own driver with the window loaded. g_events is cleared after Load, so
// whatever loading raises is not counted.
class EditBoxTest : public testing::Test {
 protected:
  void SetUp() override {
    ui = Driver::Create(kDescription);
    ui->Load(kWindow);
    g_events.clear();
  }
  // The text travels as its address, cast to an integer argument of the generic property write. A
  // null address, used in the null test, empties the box.
  void Write(const char* text, UnitId box = kBox) {
    ui->runtime().WriteProperty(kWindow, box, prop::edit_box::kContent, -1,
                                reinterpret_cast<std::uintptr_t>(text), 0);
  }
  // Reads the stored bytes back through the inspector. This differs from ShownText, which reports
  // what the window displays, so tests can check both sides.
  std::string Content(UnitId box = kBox) {
    return ui->inspector().ReadText(kWindow, box, prop::edit_box::kContent);
  }
  // Adds one per matching entry, because the comparison yields a bool. For example, {(kBox,
  // Changed), (kBox, FocusLost), (kBox, Changed)} gives 2.
  int ContentChangedCount() {
    int n = 0;
    for (const auto& e : g_events) n += e == std::pair{kBox, ev::kContentChanged};
    return n;
  }
  std::unique_ptr<Driver> ui;
};

// No comparison with the old content takes place: writing "same" twice and "" twice raises four
// events, not two.
TEST_F(EditBoxTest, EveryWriteRaisesContentChangedOnceEvenWhenNothingChanges) {
  Write("same");
  EXPECT_EQ(ContentChangedCount(), 1);
  Write("same");
  EXPECT_EQ(ContentChangedCount(), 2);
  Write("");
  EXPECT_EQ(ContentChangedCount(), 3);
  Write("");
  EXPECT_EQ(ContentChangedCount(), 4);
  EXPECT_EQ(Content(), "");
}

TEST_F(EditBoxTest, ANullAddressEmptiesTheBoxWithOneEvent) {
  Write("something");
  // Drops the event of the first write, so the expected count of 1 belongs to the null write
  // alone.
  g_events.clear();
  // A null text address: both the stored and the shown content must come back empty.
  ui->runtime().WriteProperty(kWindow, kBox, prop::edit_box::kContent, -1, 0, 0);
  EXPECT_EQ(Content(), "");
  EXPECT_EQ(ui->ShownText(kBox), "");
  EXPECT_EQ(ContentChangedCount(), 1);
}

TEST_F(EditBoxTest, ContentIsKeptByteForByteAndNeverCut) {
  // Line breaks, runs of spaces, bytes that are no GBK character, and a text far longer than
  // any typing limit all come back as written.
  const std::string unusual = std::string("a\r\nb  \t c\x81\xFF") + "\xC4\xE3";
  Write(unusual.c_str());
  EXPECT_EQ(Content(), unusual);
  // 40000 bytes, checked both on read and as shown, proves neither side shortens the text.
  const std::string longText(40000, 'x');
  Write(longText.c_str());
  EXPECT_EQ(Content(), longText);
  EXPECT_EQ(ui->ShownText(kBox), longText);
}

TEST_F(EditBoxTest, WriteLeavesCaretAtStartAndFocusWhereItWas) {
  // The box already holds the focus from loading; Type leaves the caret after the typed text.
  ui->Type("some typed text");
  ASSERT_EQ(ui->Focused(), kBox);
  Write("written text");
  EXPECT_EQ(ui->Focused(), kBox);
  // After a write the caret sits at 0 with nothing selected, even though it stood at the end
  // before; the focus stays put.
  EXPECT_EQ(ui->inspector().ReadInteger(kWindow, kBox, prop::edit_box::kSelStart), 0);
  EXPECT_EQ(ui->inspector().ReadInteger(kWindow, kBox, prop::edit_box::kSelLength), 0);
  EXPECT_EQ(Content(), "written text");
}

TEST_F(EditBoxTest, UserEditsRaiseOneEventEachAndAreReadAsGbk) {
  ui->Type("ab");
  // Two typed characters give two events, one per edit.
  EXPECT_EQ(ContentChangedCount(), 2);
  ui->Type("\xE4\xBD\xA0\xE5\xA5\xBD");  // 你好 in UTF-8
  // Typed UTF-8 is stored as the GBK bytes that follow "ab".
  EXPECT_EQ(Content(), "ab\xC4\xE3\xBA\xC3");
  Write("x");
  // Write left the caret at 0, so "y" lands before "x".
  ui->Type("y");
  EXPECT_EQ(Content(), "yx");  // the caret stood before the written text
}

TEST_F(EditBoxTest, FocusEventsAreDeliveredAfterTheChange) {
  // Tab from kBox, which has the focus since load, to kButton.
  ui->Press(driver::Key::Tab);
  ASSERT_EQ(ui->Focused(), kButton);
  const std::vector<std::pair<UnitId, int>> expected = {{kBox, ev::kFocusLost},
                                                        {kButton, ev::kFocusGained}};
  // Exactly these two entries, in this order: the box loses focus before the button gains it, and
  // the move raises no content event.
  EXPECT_EQ(g_events, expected);
}

TEST_F(EditBoxTest, EnterInsertsNoLineBreak) {
  ui->Type("one");
  ui->Press(driver::Key::Enter);
  ui->Type("two");
  EXPECT_EQ(Content(), "onetwo");
}

// A press point in pixels relative to the box, with a label for SCOPED_TRACE.
struct BandPress {
  const char* where;
  UnitId box;
  int x;
  int y;
};

// The 32-pixel and the 80-pixel box (the top 49 pixels of it inside the client area): the single
// line sits halfway down, the bands around it (edge included) are border.
const BandPress kBandPresses[] = {
    {"32-pixel box, band above", kBox, 5, 4},
    {"32-pixel box, band below", kBox, 150, 28},
    {"32-pixel box, on the edge", kBox, 150, 0},
    {"80-pixel box, band above", kOtherBox, 5, 6},
    {"80-pixel box, band above, right", kOtherBox, 290, 20},
};

// Each round empties the box and types "abcdef". Two Shift+Left presses select "ef", so SelStart
// is 4 and SelLength is 2. After focus moves to the button, a press in a border band must bring
// the focus back without moving the caret. Typing Z then replaces the selection, giving "abcdZ".
TEST_F(EditBoxTest, APressInABandGivesTheBoxTheFocusAndLeavesCaretAndSelection) {
  for (const BandPress& press : kBandPresses) {
    SCOPED_TRACE(press.where);
    ui->Click(press.box);
    Write("", press.box);
    ui->Type("abcdef");
    ui->Press(driver::Key::Left, {.shift = true});
    ui->Press(driver::Key::Left, {.shift = true});
    // Moves the focus away so the band press has to give it back.
    ui->Click(kButton);
    ASSERT_EQ(ui->Focused(), kButton);
    ui->PressMouseAt(press.box, press.x, press.y);
    EXPECT_EQ(ui->Focused(), press.box);
    EXPECT_EQ(ui->inspector().ReadInteger(kWindow, press.box, prop::edit_box::kSelStart), 4);
    EXPECT_EQ(ui->inspector().ReadInteger(kWindow, press.box, prop::edit_box::kSelLength), 2);
    // The box has the keyboard: typing replaces the selection.
    ui->Type("Z");
    EXPECT_EQ(Content(press.box), "abcdZ");
  }
}

TEST_F(EditBoxTest, APressOnTheLinePutsTheCaretThere) {
  ui->Click(kOtherBox);
  ui->Type("abcdef");
  // After "abcdef" the caret stood at 6. SelStart 0 with no selection proves that a press on the
  // line moves the caret to the left edge.
  ui->PressMouseAt(kOtherBox, 3, 40);
  EXPECT_EQ(ui->inspector().ReadInteger(kWindow, kOtherBox, prop::edit_box::kSelStart), 0);
  EXPECT_EQ(ui->inspector().ReadInteger(kWindow, kOtherBox, prop::edit_box::kSelLength), 0);
}

// A label for SCOPED_TRACE, the stored bytes, and the UTF-8 form expected in the window.
struct UserDefinedCode {
  const char* area;
  const char* gbk;
  const char* utf8;
};

// Two-byte codes that GBK leaves to the user and the lone byte 0xFF, and the private-use
// characters that code page 936 gives them: one mapping whichever window system shows them.
const UserDefinedCode kUserDefinedCodes[] = {
    {"user-defined area 1, first", "\xAA\xA1", "\xEE\x80\x80"},
    {"user-defined area 1, last", "\xAF\xFE", "\xEE\x88\xB3"},
    {"user-defined area 2, first", "\xF8\xA1", "\xEE\x88\xB4"},
    {"user-defined area 2, last", "\xFE\xFE", "\xEE\x93\x85"},
    {"user-defined area 3, first", "\xA1\x40", "\xEE\x93\x86"},
    {"user-defined area 3, last", "\xA7\xA0", "\xEE\x9D\xA5"},
    {"gap in the symbol rows", "\xA2\xAB", "\xEE\x9D\xA6"},
    {"gap in the symbol rows", "\xA8\xBC", "\xEE\x9F\x87"},
    {"after the last hanzi of level 1", "\xD7\xFA", "\xEE\xA0\x90"},
    {"gap in row FE", "\xFE\x50", "\xEE\xA0\x95"},
    {"gap in row FE", "\xFE\xA0", "\xEE\xA1\xA4"},
    {"lone byte 0xFF", "\xFF", "\xEF\xA3\xB5"},
};

TEST_F(EditBoxTest, UserDefinedCodesShowAsTheirPrivateUseCharactersBothWays) {
  // Each row is checked both ways. Writing the GBK bytes must show the UTF-8 form, and typing the
  // UTF-8 form into an emptied box must store the GBK bytes again.
  for (const UserDefinedCode& code : kUserDefinedCodes) {
    SCOPED_TRACE(code.area);
    Write(code.gbk);
    EXPECT_EQ(ui->ShownUtf8(kBox), code.utf8);
    // Empties the box so the typed text is its whole content.
    Write("");
    ui->Type(code.utf8);
    EXPECT_EQ(Content(), code.gbk);
  }
}

struct FailingWrite {
  const char* what;
  runtime::WindowId window;
  UnitId control;
};

// A failed write ends the driver's process, so each case builds its own driver. The end routine,
// when called, would add (0, 99) to g_events. The test requires that it is removed without being
// run, that exactly one failure is recorded, and that the runtime is left ending.
TEST_F(EditBoxTest, AWriteThatCannotBeMadeIsAFailureReport) {
  for (const FailingWrite& write : {FailingWrite{"window not loaded", 0x52019999, kBox},
                                    FailingWrite{"no such control", kWindow, 0x16009999}}) {
    SCOPED_TRACE(write.what);
    auto fresh = Driver::Create(kDescription);
    fresh->Load(kWindow);
    fresh->runtime().SetEndRoutine(&Record<0, 99>);
    g_events.clear();
    // The write must not return: reaching ADD_FAILURE means no ProcessEnded was thrown.
    try {
      fresh->runtime().WriteProperty(write.window, write.control, prop::edit_box::kContent, -1, 0,
                                     0);
      ADD_FAILURE() << "the write returned";
    } catch (const driver::ProcessEnded& ended) {
      // The ended status must be exactly 0xFFFFFFFF.
      EXPECT_EQ(ended.status, 0xFFFFFFFFu);
    }
    EXPECT_EQ(fresh->failures().size(), 1u);
    EXPECT_TRUE(fresh->inspector().Ending());
    EXPECT_FALSE(fresh->inspector().HasEndRoutine());
    // Empty means neither the end routine nor any event routine ran.
    EXPECT_TRUE(g_events.empty());
  }
}

}  // namespace

/*
 * Tests three things: the description checker, the registry read from a description, and the table
 * of property names. Check wraps a list of units in one window and reports the first problem found
 * together with the unit blamed for it. The registry tests show how an event source chain decides
 * whose routine a unit uses. They also show how empty settings records are filled from the kind's
 * defaults.
 */
#include "runtime/description_check.h"

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "runtime/kinds.h"
#include "runtime/registry.h"

namespace {

using runtime::DescriptionProblem;
using runtime::Kind;
using runtime::SettingsRecord;
using runtime::UnitDescription;

// Two empty routines, told apart only by their addresses.
void Routine1() {}
void Routine2() {}

constexpr runtime::EventRoutine kRoutines1[] = {{0, &Routine1}};
// The -7 entry has no routine. This lets the registry test separate an entry with a null routine
// from an event that has no entry at all.
constexpr runtime::EventRoutine kRoutines2[] = {{0, &Routine2}, {-7, nullptr}};

// Puts the units into a single window with a fixed id and checks the whole application
// description.
runtime::DescriptionCheck Check(std::span<const UnitDescription> units) {
  const runtime::WindowDescription windows[] = {{0x52000001, units}};
  return runtime::CheckDescription({windows});
}

// Unit 0 is expected where no unit can be blamed. A description must begin with its window unit: a
// control first, or no units at all, gives NoWindowUnit. In the two-unit loop 2→3→2 the blame
// falls on unit 2. A duplicate reports the repeated id.
TEST(DescriptionCheckTest, UnreadableDescriptions) {
  const UnitDescription window{.id = 1, .kind = Kind::Window};
  struct Case {
    const char* name;
    std::vector<UnitDescription> units;
    DescriptionProblem expected;
    runtime::UnitId unit;
  };
  const Case cases[] = {
      {"no units", {}, DescriptionProblem::NoWindowUnit, 0},
      {"control first", {{.id = 2, .kind = Kind::Button}}, DescriptionProblem::NoWindowUnit, 0},
      {"unknown kind",
       {window, {.id = 2, .kind = static_cast<Kind>(99)}},
       DescriptionProblem::UnknownKind,
       2},
      {"settings of a newer format",
       {window, {.id = 2, .kind = Kind::Button, .settings = SettingsRecord{.format = 2}}},
       DescriptionProblem::UnreadableSettings,
       2},
      {"settings of another kind",
       {window,
        {.id = 2, .kind = Kind::Button, .settings = {.values = runtime::EditBoxSettings{}}}},
       DescriptionProblem::UnreadableSettings,
       2},
      {"event source loop",
       {window,
        {.id = 2, .kind = Kind::Button, .eventSource = 3},
        {.id = 3, .kind = Kind::Button, .eventSource = 2}},
       DescriptionProblem::EventSourceLoop,
       2},
      {"event source naming itself",
       {window, {.id = 2, .kind = Kind::Button, .eventSource = 2}},
       DescriptionProblem::EventSourceLoop,
       2},
      {"identifier used twice",
       {window, {.id = 2, .kind = Kind::Button}, {.id = 2, .kind = Kind::EditBox}},
       DescriptionProblem::DuplicateIdentifier,
       2},
  };
  for (const Case& c : cases) {
    const auto check = Check(c.units);
    EXPECT_EQ(check.problem, c.expected) << c.name;
    EXPECT_EQ(check.unit, c.unit) << c.name;
  }
}

// Unit 2's own table is kRoutines1, yet it gets Routine2. The chain 2→3→4 is followed to unit 4's
// routines. Unit 5, an edit box naming a button, keeps its own routines, and so does unit 6, which
// names a missing unit.
TEST(RegistryTest, EventSourceChainsLeadToTheirRoutines) {
  const UnitDescription units[] = {
      {.id = 1, .kind = Kind::Window},
      {.id = 2, .kind = Kind::Button, .eventSource = 3, .routines = kRoutines1},
      {.id = 3, .kind = Kind::Button, .eventSource = 4, .routines = kRoutines1},
      {.id = 4, .kind = Kind::Button, .routines = kRoutines2},
      {.id = 5, .kind = Kind::EditBox, .eventSource = 4, .routines = kRoutines1},  // other kind
      {.id = 6, .kind = Kind::Button, .eventSource = 77, .routines = kRoutines1},  // no such unit
  };
  const runtime::WindowDescription windows[] = {{0x52000001, units}};
  const auto registry = runtime::Registry::Read({windows});
  ASSERT_TRUE(registry.ok());
  EXPECT_EQ(registry->routineFor(0x52000001, 2, 0), &Routine2);
  EXPECT_EQ(registry->routineFor(0x52000001, 5, 0), &Routine1);
  EXPECT_EQ(registry->routineFor(0x52000001, 6, 0), &Routine1);
  // The -7 entry exists but holds a null routine, and the lookup returns that null.
  EXPECT_EQ(registry->routineFor(0x52000001, 4, -7), nullptr);  // an entry without a routine
  EXPECT_EQ(registry->routineFor(0x52000001, 4, -8), nullptr);  // no entry for the event
  EXPECT_EQ(registry->routineFor(0x52000002, 4, 0), nullptr);   // no such window
}

// The main description leaves these records empty, so every value read here is a kind default,
// such as spinnerMax 100 and the password character "*", in both boxes.
TEST(RegistryTest, EmptyRecordsTakeTheKindsDefaults) {
  const auto read = runtime::Registry::Read(app::MainDescription());
  ASSERT_TRUE(read.ok());
  const auto& window = *read->window(app::kMainWindow);
  const auto& box1 = window.unit(app::kEditBox1)->settings<runtime::EditBoxSettings>();
  const auto& box2 = window.unit(app::kEditBox2)->settings<runtime::EditBoxSettings>();
  EXPECT_EQ(box1.border, runtime::EditBoxBorder::Sunken);
  EXPECT_EQ(box1.backColour, 0xFFFFFFu);
  EXPECT_EQ(box1.maxLength, 0);
  EXPECT_EQ(box1.spinnerMax, 100);
  EXPECT_STREQ(box1.passwordChar, "*");
  EXPECT_STREQ(box2.passwordChar, "*");
  EXPECT_EQ(box2.spinnerMax, 100);
  // Asking for unit 0 gives the window's own unit.
  EXPECT_EQ(window.unit(0)->id(), app::kMainWindowUnit);
}

}  // namespace

namespace {

// The same number names different properties by kind: 8 is Content for an edit box and Title for a
// window. Numbers past the end of a kind's table, such as 29 for a box and 14 for a button, and
// negative numbers give an empty name.
TEST(KindsTest, PropertyNumbersNameTheirProperties) {
  using runtime::PropertyName;
  struct Case {
    Kind kind;
    int number;
    std::string_view name;
  } cases[] = {
      {Kind::EditBox, 0, "Left"},
      {Kind::EditBox, 7, "MousePointer"},
      {Kind::EditBox, 8, "Content"},
      {Kind::EditBox, 24, "SelStart"},
      {Kind::EditBox, 28, "DataColumn"},
      {Kind::EditBox, 29, ""},
      {Kind::Button, 10, "Caption"},
      {Kind::Button, 13, "Font"},
      {Kind::Button, 14, ""},
      {Kind::Window, 8, "Title"},
      {Kind::Window, 22, "EscapeCloses"},
      {Kind::Window, 31, "ClassName"},
      {Kind::Window, -1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(PropertyName(c.kind, c.number), c.name) << c.number;
}

}  // namespace

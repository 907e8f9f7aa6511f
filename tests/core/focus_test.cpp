/*
 * Tests the focus functions on plain lists of FocusUnit. TabWalk picks and orders the units that
 * can take the focus. NextInTabWalk steps one place, wrapping round the ends. WalkWrapsFrom tells
 * whether that step crosses an end. FocusOnWindowFocus chooses between a remembered control and
 * the first one in the walk. MainWindowControls builds the list from the application's own
 * description.
 */
#include "runtime/focus.h"

#include <gtest/gtest.h>

#include "app/main_window.h"

namespace {

using runtime::FocusUnit;
using runtime::Kind;
using runtime::UnitId;

// Starts at 1 to skip the window unit, marks every control as existing, and turns the disabled
// flag into enabled.
std::vector<FocusUnit> MainWindowControls() {
  std::vector<FocusUnit> units;
  const auto& window = app::MainDescription().windows.front();
  for (std::size_t i = 1; i < window.units.size(); ++i) {
    const auto& u = window.units[i];
    units.push_back({u.id, u.kind, u.tabIndex, true, u.visible, !u.disabled, u.tabStop});
  }
  return units;
}

TEST(FocusTest, MainWindowWalkIsReverseDescriptionOrder) {
  const std::vector<UnitId> expected = {
      app::kEditBox1, app::kButton2, app::kButton3,  app::kButton4,  app::kButton6, app::kButton7,
      app::kButton8,  app::kButton9, app::kButton10, app::kButton11, app::kEditBox2};
  EXPECT_EQ(runtime::TabWalk(MainWindowControls()), expected);
  // With nothing remembered, the first control of the walk, the display box, takes the focus.
  EXPECT_EQ(runtime::FocusOnWindowFocus(MainWindowControls(), std::nullopt), app::kEditBox1);
}

// Sorted by tab index, ascending: 4 (-1), then 2 (0), then the tie at 2, where 3 goes before 1.
TEST(FocusTest, TabIndexSortsAndTiesGoToTheLaterUnit) {
  const std::vector<FocusUnit> units = {
      {1, Kind::Button, 2}, {2, Kind::EditBox, 0}, {3, Kind::Button, 2}, {4, Kind::Button, -1}};
  EXPECT_EQ(runtime::TabWalk(units), (std::vector<UnitId>{4, 2, 3, 1}));
}

// Each of the first four units fails one condition, and the sixth is the window kind. Only unit 5
// remains.
TEST(FocusTest, OnlyCandidatesTakePartInTheWalk) {
  std::vector<FocusUnit> units = {{1, Kind::Button}, {2, Kind::Button}, {3, Kind::Button},
                                  {4, Kind::Button}, {5, Kind::Button}, {6, Kind::Window}};
  units[0].visible = false;
  units[1].enabled = false;
  units[2].tabStop = false;
  units[3].exists = false;
  EXPECT_EQ(runtime::TabWalk(units), (std::vector<UnitId>{5}));
}

TEST(FocusTest, NextAndPreviousWrapAround) {
  const auto units = MainWindowControls();
  EXPECT_EQ(runtime::NextInTabWalk(units, app::kEditBox2, true), app::kEditBox1);
  EXPECT_EQ(runtime::NextInTabWalk(units, app::kEditBox1, false), app::kEditBox2);
  EXPECT_EQ(runtime::NextInTabWalk(units, app::kButton2, true), app::kButton3);
  EXPECT_EQ(runtime::NextInTabWalk(units, std::nullopt, true), app::kEditBox1);
  EXPECT_EQ(runtime::NextInTabWalk(units, std::nullopt, false), app::kEditBox2);
  // An empty list has nowhere to go and gives nullopt.
  EXPECT_EQ(runtime::NextInTabWalk({}, app::kButton2, true), std::nullopt);
}

// A step wraps only forward from the last control or backward from the first. No starting control,
// or one not in the walk, never wraps, and neither does an empty list.
TEST(FocusTest, AStepWrapsOnlyFromTheEndItWalksTowards) {
  const auto units = MainWindowControls();
  struct Step {
    std::optional<UnitId> from;
    bool forward;
    bool wraps;
  };
  const Step steps[] = {
      {app::kEditBox2, true, true},  {app::kEditBox2, false, false}, {app::kEditBox1, false, true},
      {app::kEditBox1, true, false}, {app::kButton6, true, false},   {app::kButton6, false, false},
      {std::nullopt, true, false},   {std::nullopt, false, false},   {UnitId{0x1234}, true, false},
  };
  for (const Step& step : steps) {
    EXPECT_EQ(runtime::WalkWrapsFrom(units, step.from, step.forward), step.wraps)
        << std::hex << step.from.value_or(0) << (step.forward ? " forward" : " backward");
  }
  EXPECT_FALSE(runtime::WalkWrapsFrom({}, app::kEditBox2, true));
}

TEST(FocusTest, RememberedControlWinsWhileItExists) {
  auto units = MainWindowControls();
  EXPECT_EQ(runtime::FocusOnWindowFocus(units, app::kButton9), app::kButton9);
  // An id that is not in the list falls back to the first control.
  EXPECT_EQ(runtime::FocusOnWindowFocus(units, UnitId{0x1234}), app::kEditBox1);
  // Marks only the remembered button as gone.
  for (auto& u : units) u.exists = u.id != app::kButton9;
  EXPECT_EQ(runtime::FocusOnWindowFocus(units, app::kButton9), app::kEditBox1);
}

}  // namespace

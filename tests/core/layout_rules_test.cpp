// Placement and the one-line text area: rules both bindings apply.
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "runtime/one_line.h"
#include "runtime/placement.h"
#include "runtime/registry.h"

namespace {

using runtime::Point;
TEST(PlacementTest, CentredOriginRoundsTowardZero) {
  struct Case {
    int screenWidth, screenHeight;
    Point expected;
  } cases[] = {
      {1920, 1080, {622, 424}}, {640, 480, {-17, 124}},
      {675, 231, {0, 0}},       {674, 230, {0, 0}},  // -1 / 2 rounds to 0, not -1
      {1024, 768, {174, 268}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(runtime::CentredOrigin(c.screenWidth, c.screenHeight, 675, 231), c.expected)
        << c.screenWidth << "x" << c.screenHeight;
  }
}

TEST(PlacementTest, OnlyStartPositionOneCentres) {
  EXPECT_EQ(runtime::WindowOrigin(1, 50, 50, 1920, 1080, 675, 231), (Point{622, 424}));
  EXPECT_EQ(runtime::WindowOrigin(0, 50, 60, 1920, 1080, 675, 231), (Point{50, 60}));
}

TEST(PlacementTest, ClientAreaIsTheOuterSizeLessTheWindowsFrame) {
  using runtime::Size;
  // The main window: a fixed frame with a caption, as the Windows program shows it.
  EXPECT_EQ(runtime::ClientSizeInWindowsFrame(2, true, 675, 231), (Size{669, 206}));
  EXPECT_EQ(runtime::ClientSizeInWindowsFrame(2, false, 675, 231), (Size{669, 225}));
  EXPECT_EQ(runtime::ClientSizeInWindowsFrame(0, true, 675, 231), (Size{675, 231}));
  EXPECT_EQ(runtime::ClientSizeInWindowsFrame(5, true, 675, 231), (Size{663, 200}));
}

TEST(OneLineTest, LineSitsHalfwayDownWithTheHalfRoundedTowardZero) {
  using runtime::Rect;
  struct Case {
    Rect area;
    int lineHeight;
    Rect expected;
  } cases[] = {
      {{2, 2, 670, 30}, 13, {2, 9, 670, 22}},   // the 32-pixel display box
      {{2, 2, 286, 78}, 13, {2, 33, 286, 46}},  // the 80-pixel box
      {{0, 0, 10, 13}, 13, {0, 0, 10, 13}},
      {{0, 0, 10, 10}, 13, {0, -1, 10, 12}},  // (10 - 13) / 2 rounds to -1
  };
  for (const Case& c : cases) {
    EXPECT_EQ(runtime::OneLineTextArea(c.area, c.lineHeight), c.expected);
  }
}

}  // namespace

// Placement and the one-line text area: rules both bindings apply.
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "runtime/one_line.h"
#include "runtime/placement.h"
#include "runtime/registry.h"

namespace {

using runtime::Area;
using runtime::Point;
using runtime::Size;

// Each expected origin is (monitor minus window) / 2 on each axis, with C++ integer division. For
// 1920x1080 that gives 1245 / 2 = 622 and 849 / 2 = 424. For 640x480 it gives -35 / 2 = -17, not
// -18, and 249 / 2 = 124.
TEST(PlacementTest, CentredOriginRoundsTowardZero) {
  struct Case {
    Area monitor;
    Point expected;
  } cases[] = {
      {{0, 0, 1920, 1080}, {622, 424}}, {{0, 0, 640, 480}, {-17, 124}},
      {{0, 0, 675, 231}, {0, 0}},       {{0, 0, 674, 230}, {0, 0}},  // -1 / 2 rounds to 0, not -1
      {{0, 0, 1024, 768}, {174, 268}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(runtime::CentredOrigin(c.monitor, {675, 231}), c.expected)
        << c.monitor.width << "x" << c.monitor.height;
  }
}

TEST(PlacementTest, TheWholeFrameIsCentredOnThePrimaryMonitorItsOriginIncluded) {
  // The Windows client area in openbox's frame (1 pixel a side, 20 above, 1 below).
  const Size outer = runtime::Around({669, 206}, {1, 20, 1, 1});
  EXPECT_EQ(outer, (Size{671, 227}));
  struct Case {
    const char* monitor;
    Area area;
    Point expected;
  } cases[] = {
      {"one monitor", {0, 0, 1920, 1080}, {624, 426}},
      {"primary right of a 1280x1024 one", {1280, 0, 1920, 1080}, {1904, 426}},
      {"primary left of a 1280x1024 one", {0, 0, 1920, 1080}, {624, 426}},
      {"primary below and right", {1280, 1024, 1024, 768}, {1456, 1294}},
  };
  // The monitor's own origin is added to the centred offset. For the primary at x 1280 that is
  // 1280 + (1920 - 671) / 2 = 1280 + 624 = 1904. Below and right it is 1280 + 353 / 2 = 1456 and
  // 1024 + 541 / 2 = 1294.
  for (const Case& c : cases) {
    EXPECT_EQ(runtime::CentredOrigin(c.area, outer), c.expected) << c.monitor;
  }
}

TEST(PlacementTest, OnlyTheCentredStartPositionCentres) {
  using runtime::StartPosition;
  const Area monitor{0, 0, 1920, 1080};
  EXPECT_EQ(runtime::WindowOrigin(StartPosition::Centred, {50, 50}, monitor, {675, 231}),
            (Point{622, 424}));
  // Every other stored value, including the out-of-range 7, keeps the stored point unchanged.
  for (const StartPosition stored : {StartPosition::AtLeftTop, StartPosition::Minimised,
                                     StartPosition::Maximised, static_cast<StartPosition>(7)}) {
    EXPECT_EQ(runtime::WindowOrigin(stored, {50, 60}, monitor, {675, 231}), (Point{50, 60}))
        << static_cast<int>(stored);
  }
}

// The margin is 8 a side, so the window fits at 669 + 16 = 685 and keeps a scale of 1.0. At 684
// the scale is (684 - 16) / 669 = 668 / 669. Below the margins the expected width is one pixel,
// and a zero window width gives 1.0.
TEST(PlacementTest, AWindowScalesDownOnlyWhereTheViewIsNarrowerThanItAndItsMargins) {
  struct Case {
    const char* view;
    int viewWidth;
    double expected;
  } cases[] = {
      {"a desktop", 1280, 1.0},
      {"exactly the window and its margins", 669 + 16, 1.0},
      {"a pixel narrower", 669 + 15, (669.0 - 1) / 669},
      {"a 390-pixel phone", 390, 374.0 / 669},
      {"a 360-pixel phone", 360, 344.0 / 669},
      {"narrower than the margins", 10, 1.0 / 669},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(runtime::ScaleToFitWidth(669, c.viewWidth, 8), c.expected) << c.view;
  }
  EXPECT_DOUBLE_EQ(runtime::ScaleToFitWidth(0, 300, 8), 1.0) << "no width";
}

// Areas read as left, top, right, bottom. In the 80-pixel box, 78 - 2 = 76 high and (76 - 13) / 2
// = 31, so the line runs from 2 + 31 = 33 to 33 + 13 = 46.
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

// The platform the process start asks the toolkit for, from the desktop's environment.
#include "runtime/qt/platform_choice.h"

#include <gtest/gtest.h>

namespace runtime::qt {
namespace {

struct Case {
  const char* name;
  PlatformEnvironment environment;
  // nullopt: no platform is asked for.
  std::optional<std::string> expected;
};

// Rows give the user's platform, DISPLAY, the Wayland display and the session type: a display
// alone gives xcb; a display with a Wayland socket gives xcb;wayland, X first; a Wayland socket or
// session type without a display gives wayland; a platform the user set, or no display at all,
// gives nullopt.
TEST(PlatformChoiceTest, XWhereADisplayIsSetWaylandWhereNotTheUsersChoiceAlways) {
  const Case cases[] = {
      {"X session", {"", ":0", "", "x11"}, "xcb"},
      {"Wayland session with XWayland", {"", ":0", "wayland-0", "wayland"}, "xcb;wayland"},
      {"Wayland socket, no session type", {"", ":1", "wayland-1", ""}, "xcb;wayland"},
      {"Wayland session without XWayland", {"", "", "wayland-0", "wayland"}, "wayland"},
      {"Wayland session type, default socket", {"", "", "", "wayland"}, "wayland"},
      {"user chose Wayland", {"wayland", ":0", "wayland-0", "wayland"}, std::nullopt},
      {"user chose X", {"xcb", ":0", "wayland-0", "wayland"}, std::nullopt},
      {"no display at all", {"", "", "", ""}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChoosePlatform(c.environment), c.expected) << c.name;
  }
}

// The report names each platform tried, in order: an unset Wayland display reads as wayland-0, xcb
// without DISPLAY says so, options after the colon are dropped, and a name in missing is reported
// as not installed.
TEST(PlatformChoiceTest, TheReportWithoutADisplayNamesWhatWasTried) {
  struct Report {
    const char* name;
    PlatformEnvironment environment;  // QT_QPA_PLATFORM as the toolkit was given it
    std::vector<std::string> missing;
    const char* expected;
  };
  const Report reports[] = {
      {"nothing set", {"", "", "", ""}, {}, "neither DISPLAY nor WAYLAND_DISPLAY is set."},
      {"an X display that does not answer",
       {"xcb", ":77", "", ""},
       {},
       "tried the X display \":77\"."},
      {"X, then Wayland",
       {"xcb;wayland", ":77", "wayland-9", "wayland"},
       {},
       "tried the X display \":77\" and the Wayland display \"wayland-9\"."},
      {"Wayland's default socket",
       {"wayland", "", "", "wayland"},
       {},
       "tried the Wayland display \"wayland-0\"."},
      {"the user's choice of X first, without DISPLAY",
       {"xcb;wayland", "", "wayland-1", ""},
       {},
       "tried an X display (DISPLAY is not set) and the Wayland display \"wayland-1\"."},
      {"a platform that is not installed",
       {"wayland-egl:option", ":0", "", ""},
       {"wayland-egl"},
       "tried the platform \"wayland-egl\", which is not installed."},
      {"another platform", {"vnc", "", "", ""}, {}, "tried the platform \"vnc\"."},
  };
  // Each row holds only the part after the common prefix.
  for (const Report& r : reports) {
    EXPECT_EQ(NoDisplayMessage(r.environment, r.missing),
              std::string("No display could be opened: ") + r.expected)
        << r.name;
  }
}

}  // namespace
}  // namespace runtime::qt

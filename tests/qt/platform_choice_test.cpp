// The platform the process start asks the toolkit for, from the desktop's environment.
#include "runtime/qt/platform_choice.h"

#include <gtest/gtest.h>

namespace runtime::qt {
namespace {

struct Case {
  const char* name;
  PlatformEnvironment environment;
  std::optional<std::string> expected;
};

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

}  // namespace
}  // namespace runtime::qt

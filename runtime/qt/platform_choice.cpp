/*
 * Picks the toolkit's window-system platform from environment variables and words the start-up
 * failure reports. ChoosePlatform depends only on a PlatformEnvironment value. ApplyPlatformChoice
 * feeds it the live environment and writes the result back, and the two message builders word
 * their reports from the same kind of snapshot.
 */
#include "runtime/qt/platform_choice.h"

#include <algorithm>
#include <cstdlib>

namespace runtime::qt {
namespace {

// An unset variable and an empty one both read as empty.
std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

std::optional<std::string> ChoosePlatform(const PlatformEnvironment& environment) {
  // A platform the user set is never overridden, not even when it is one that cannot start.
  if (!environment.platform.empty()) return std::nullopt;
  const bool wayland = !environment.wayland.empty() || environment.sessionType == "wayland";
  // The toolkit tries the platforms in order and takes the first that comes up.
  if (!environment.display.empty()) return wayland ? "xcb;wayland" : "xcb";
  // With WAYLAND_DISPLAY set and DISPLAY empty this gives "wayland"; with DISPLAY ":0" as well,
  // the line above gives "xcb;wayland".
  if (wayland) return "wayland";
  // With no display of either kind set, nothing is chosen.
  return std::nullopt;
}

PlatformEnvironment CurrentPlatformEnvironment() {
  return {Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"),
          Variable("XDG_SESSION_TYPE")};
}

void ApplyPlatformChoice() {
  const auto choice = ChoosePlatform(CurrentPlatformEnvironment());
  if (choice) setenv("QT_QPA_PLATFORM", choice->c_str(), 1);
}

std::string NoDisplayMessage(const PlatformEnvironment& environment,
                             const std::vector<std::string>& missing) {
  std::vector<std::string> platforms;
  // Splits the list at semicolons and skips empty entries; start may equal the size, so an empty
  // list still makes one pass. For example, "wayland:foo;xcb" (15 characters) yields "wayland:foo"
  // and then "xcb", so the platforms are wayland and xcb.
  for (std::size_t start = 0; start <= environment.platform.size();) {
    std::size_t end = environment.platform.find(';', start);
    if (end == std::string::npos) end = environment.platform.size();
    // "wayland:option" names the platform before the colon.
    const std::string entry = environment.platform.substr(start, end - start);
    if (!entry.empty()) platforms.push_back(entry.substr(0, entry.find(':')));
    start = end + 1;
  }
  // An empty QT_QPA_PLATFORM stands for the toolkit's default, X.
  if (platforms.empty()) platforms.push_back("xcb");
  // Only the bare default with neither display variable set gets the short message.
  if (platforms == std::vector<std::string>{"xcb"} && environment.display.empty() &&
      environment.wayland.empty()) {
    return "No display could be opened: neither DISPLAY nor WAYLAND_DISPLAY is set.";
  }
  std::string tried;
  for (const std::string& platform : platforms) {
    if (!tried.empty()) tried += " and ";
    // A platform the toolkit reported as not installed is named as such, ahead of any display
    // detail.
    if (std::find(missing.begin(), missing.end(), platform) != missing.end()) {
      tried += "the platform \"" + platform + "\", which is not installed";
    } else if (platform == "xcb") {
      tried += environment.display.empty() ? std::string("an X display (DISPLAY is not set)")
                                           : "the X display \"" + environment.display + "\"";
    } else if (platform.starts_with("wayland")) {
      // Any name starting with "wayland" counts here; an empty WAYLAND_DISPLAY is reported as
      // "wayland-0".
      tried += "the Wayland display \"" +
               (environment.wayland.empty() ? std::string("wayland-0") : environment.wayland) +
               "\"";
    } else {
      tried += "the platform \"" + platform + "\"";
    }
  }
  // Entries are joined with " and ", as in: tried the X display ":0" and the Wayland display
  // "wayland-0".
  return "No display could be opened: tried " + tried + ".";
}

std::string LostDisplayMessage(const PlatformEnvironment& environment) {
  // The X display is named only when DISPLAY is set.
  const std::string display = environment.display.empty()
                                  ? std::string("the display")
                                  : "the X display \"" + environment.display + "\"";
  return "No display could be opened: " + display + " closed the connection during start.";
}

}  // namespace runtime::qt

#include "runtime/qt/platform_choice.h"

#include <cstdlib>

namespace runtime::qt {
namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

std::optional<std::string> ChoosePlatform(const PlatformEnvironment& environment) {
  if (!environment.platform.empty()) return std::nullopt;
  const bool wayland = !environment.wayland.empty() || environment.sessionType == "wayland";
  // The toolkit tries the platforms in order and takes the first that comes up.
  if (!environment.display.empty()) return wayland ? "xcb;wayland" : "xcb";
  if (wayland) return "wayland";
  return std::nullopt;
}

void ApplyPlatformChoice() {
  const auto choice = ChoosePlatform({Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"),
                                      Variable("WAYLAND_DISPLAY"), Variable("XDG_SESSION_TYPE")});
  if (choice) setenv("QT_QPA_PLATFORM", choice->c_str(), 1);
}

}  // namespace runtime::qt

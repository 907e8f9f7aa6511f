// Which of the toolkit's window-system platforms the process asks for.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace runtime::qt {

struct PlatformEnvironment {
  std::string platform;     // QT_QPA_PLATFORM: the user's own choice when not empty
  std::string display;      // DISPLAY
  std::string wayland;      // WAYLAND_DISPLAY
  std::string sessionType;  // XDG_SESSION_TYPE
};

// The value for QT_QPA_PLATFORM, or nothing to leave the toolkit's default. X (on a Wayland
// desktop through XWayland) comes first wherever there is a display to try, since only there can
// the window place itself centred; Wayland is used where X is absent or fails to connect, or
// where the user chose it.
std::optional<std::string> ChoosePlatform(const PlatformEnvironment& environment);

// The same, read from and written to the process environment; before the application object.
void ApplyPlatformChoice();

// The platform environment of this process as it stands.
PlatformEnvironment CurrentPlatformEnvironment();

// The report for a toolkit that could open none of the platforms `environment.platform` lists
// (the toolkit's default, X, when empty): which displays were tried, or that none is set.
// `missing` names the platforms the toolkit found not installed.
std::string NoDisplayMessage(const PlatformEnvironment& environment,
                             const std::vector<std::string>& missing);

// The report for a display that closed the connection while the toolkit was starting on it.
std::string LostDisplayMessage(const PlatformEnvironment& environment);

}  // namespace runtime::qt

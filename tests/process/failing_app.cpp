// A program built like code-extractor whose window description or start-up routine is broken in
// the way FAILING_CASE names, for tests of the failure report. Its Initialize and Finalize
// routines say on stdout that they ran. FAILING_CASE=none gives a working program.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "runtime/application.h"
#include "tests/support/start_up.h"

namespace {

using runtime::ApplicationDescription;
using runtime::Kind;
using runtime::UnitDescription;
using runtime::UnitId;
using runtime::WindowDescription;
using runtime::WindowId;

// Window and unit ids; kMissingWindow and kMissingParent are in no description, so naming them
// reaches a lookup that finds nothing.
constexpr WindowId kWindow = 0x52020001;
constexpr WindowId kMissingWindow = 0x52020009;
constexpr UnitId kWindowUnit = 0x06020000;
constexpr UnitId kButton = 0x16020001;
constexpr UnitId kOtherButton = 0x16020002;
constexpr UnitId kMissingParent = 0x16020009;

constexpr runtime::WindowSettings kWindowSettings{.title = "failing-app"};

// The window unit that opens every case's unit list.
constexpr UnitDescription kWindowUnitDescription{.id = kWindowUnit,
                                                 .kind = Kind::Window,
                                                 .geometry = {0, 0, 300, 120},
                                                 .settings = {.values = kWindowSettings}};

// Builds a tab-stop button; the working case leaves parent and event source at 0 with default
// settings, and each broken case changes one of them.
constexpr UnitDescription Button(UnitId id, UnitId parent = 0, UnitId eventSource = 0,
                                 runtime::SettingsRecord settings = {}) {
  return {.id = id,
          .kind = Kind::Button,
          .geometry = {10, 10, 100, 30},
          .parent = parent,
          .tabStop = true,
          .eventSource = eventSource,
          .settings = settings};
}

constexpr UnitDescription kWorkingUnits[] = {kWindowUnitDescription, Button(kButton)};
// A kind cast from a bare number, with no geometry or settings.
constexpr UnitDescription kUnknownKindUnits[] = {kWindowUnitDescription,
                                                 {.id = kButton, .kind = static_cast<Kind>(9)}};
constexpr UnitDescription kNewerSettingsUnits[] = {kWindowUnitDescription,
                                                   Button(kButton, 0, 0, {.format = 2})};
// A button carrying an edit box's settings record.
constexpr UnitDescription kEditBoxSettingsUnits[] = {
    kWindowUnitDescription, Button(kButton, 0, 0, {.values = runtime::EditBoxSettings{}})};
// Each button names the other as its event source, so the sources form a loop.
constexpr UnitDescription kLoopUnits[] = {kWindowUnitDescription, Button(kButton, 0, kOtherButton),
                                          Button(kOtherButton, 0, kButton)};
constexpr UnitDescription kNoParentUnits[] = {kWindowUnitDescription,
                                              Button(kButton, kMissingParent)};

constexpr WindowDescription kWorking[] = {{kWindow, kWorkingUnits}};
constexpr WindowDescription kUnknownKind[] = {{kWindow, kUnknownKindUnits}};
constexpr WindowDescription kNewerSettings[] = {{kWindow, kNewerSettingsUnits}};
constexpr WindowDescription kEditBoxSettings[] = {{kWindow, kEditBoxSettingsUnits}};
constexpr WindowDescription kLoop[] = {{kWindow, kLoopUnits}};
constexpr WindowDescription kNoParent[] = {{kWindow, kNoParentUnits}};

struct Case {
  std::string_view name;
  ApplicationDescription description;
  WindowId startupWindow;
};

// unknown-window keeps the working description and fails only by asking to start a window it
// lacks.
constexpr Case kCases[] = {
    {"none", {kWorking}, kWindow},
    {"unknown-kind", {kUnknownKind}, kWindow},
    {"newer-settings", {kNewerSettings}, kWindow},
    {"settings-of-another-kind", {kEditBoxSettings}, kWindow},
    {"event-source-loop", {kLoop}, kWindow},
    {"unknown-window", {kWorking}, kMissingWindow},
    {"no-parent", {kNoParent}, kWindow},
};

const Case& ChosenCase() {
  // The static local makes the choice once, so StartUp and ApplicationWindows see the same case;
  // an unset or unknown FAILING_CASE reports on stderr and exits with status 2.
  static const Case& chosen = []() -> const Case& {
    const char* name = std::getenv("FAILING_CASE");
    for (const Case& c : kCases) {
      if (name != nullptr && c.name == name) return c;
    }
    std::fprintf(stderr, "failing_app: FAILING_CASE names no known case\n");
    std::exit(2);
  }();
  return chosen;
}

void Say(const char* line) {
  std::puts(line);
  // Flushed at once, so each line is out before any later step ends the process.
  std::fflush(stdout);
}

void Initialize() { Say("Initialize"); }
void Finalize() { Say("Finalize"); }

}  // namespace

// The chosen case's start-up window goes to the shared start-up sequence, with the two routines
// that print their names.
int StartUp() {
  return support::StartUpSequence(ChosenCase().startupWindow, &Initialize, &Finalize);
}

const ApplicationDescription& ApplicationWindows() { return ChosenCase().description; }

// Checks that a window description can be read. Usable at compile time (the application's own
// description is checked by static_assert) and at start-up (any description is checked before
// it enters the registry).
#pragma once

#include <cstddef>
#include <optional>

#include "runtime/description.h"

namespace runtime {

enum class DescriptionProblem {
  None,
  NoWindowUnit,         // a window without units, or whose first unit is not of the window kind
  DuplicateIdentifier,  // two units of one window, or two windows, share an identifier
  UnknownKind,          // a unit of a kind the runtime does not know
  UnreadableSettings,   // a kind-settings record of a newer format or of another kind
  EventSourceLoop,      // following EventSource would never end
};

struct DescriptionCheck {
  DescriptionProblem problem = DescriptionProblem::None;
  WindowId window = 0;
  UnitId unit = 0;
  constexpr bool ok() const { return problem == DescriptionProblem::None; }
};

constexpr bool SettingsMatchKind(const SettingsRecord& record, Kind kind) {
  if (record.format == 0 || record.format > kSettingsFormat) return false;
  return HoldsSettingsOf(record.values, kind);
}

constexpr const UnitDescription* FindUnit(const WindowDescription& window, UnitId id) {
  for (const UnitDescription& unit : window.units) {
    if (unit.id == id) return &unit;
  }
  return nullptr;
}

// The unit whose event routines serve `unit`: EventSource is followed while it names an existing
// unit of the same kind. Returns nullptr when the chain loops.
constexpr const UnitDescription* EventSourceEnd(const WindowDescription& window,
                                                const UnitDescription& unit) {
  const UnitDescription* current = &unit;
  for (std::size_t steps = 0; steps <= window.units.size(); ++steps) {
    if (current->eventSource == 0) return current;
    const UnitDescription* next = FindUnit(window, current->eventSource);
    if (next == nullptr || next->kind != current->kind) return current;
    current = next;
  }
  return nullptr;
}

constexpr DescriptionCheck CheckWindow(const WindowDescription& window) {
  if (window.units.empty() || window.units.front().kind != Kind::Window) {
    return {DescriptionProblem::NoWindowUnit, window.id, 0};
  }
  for (std::size_t i = 0; i < window.units.size(); ++i) {
    const UnitDescription& unit = window.units[i];
    for (std::size_t j = 0; j < i; ++j) {
      if (window.units[j].id == unit.id) {
        return {DescriptionProblem::DuplicateIdentifier, window.id, unit.id};
      }
    }
    if (!IsKnownKind(unit.kind)) return {DescriptionProblem::UnknownKind, window.id, unit.id};
    if (!SettingsMatchKind(unit.settings, unit.kind)) {
      return {DescriptionProblem::UnreadableSettings, window.id, unit.id};
    }
  }
  for (const UnitDescription& unit : window.units) {
    if (EventSourceEnd(window, unit) == nullptr) {
      return {DescriptionProblem::EventSourceLoop, window.id, unit.id};
    }
  }
  return {};
}

constexpr DescriptionCheck CheckDescription(const ApplicationDescription& description) {
  for (std::size_t i = 0; i < description.windows.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (description.windows[j].id == description.windows[i].id) {
        return {DescriptionProblem::DuplicateIdentifier, description.windows[i].id, 0};
      }
    }
    DescriptionCheck check = CheckWindow(description.windows[i]);
    if (!check.ok()) return check;
  }
  return {};
}

// A description that fails its check stops the build here, and the compiler's message shows the
// check's problem, window and unit as this template's argument:
//   static_assert(runtime::PassesItsCheck<runtime::CheckDescription(kDescription)>);
template <DescriptionCheck check>
struct DescriptionCheckResult {
  static_assert(check.ok(),
                "the window description fails its check: see the problem, window and unit in "
                "DescriptionCheckResult<{problem, window, unit}> above");
  static constexpr bool passed = check.ok();
};

template <DescriptionCheck check>
inline constexpr bool PassesItsCheck = DescriptionCheckResult<check>::passed;

}  // namespace runtime

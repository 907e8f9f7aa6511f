/*
 * Builds the registry from an application description and answers lookups over it: windows by
 * identifier, units within a window, and the routine a unit runs for an event. Read refuses a
 * description that CheckDescription rejects, with DescribeProblem's message as the failure.
 * Otherwise each registered unit keeps a pointer into the description, so the description must
 * outlive the registry.
 */
#include "runtime/registry.h"

#include "runtime/hex_id.h"

namespace runtime {

const RegisteredUnit* RegisteredWindow::unit(UnitId id) const {
  // kWindowItself gives the first unit. Read only registers windows that passed the check, and the
  // check's NoWindowUnit case rejects a window that does not start with a window unit.
  if (id == kWindowItself) return &units.front();
  // Linear search in description order; the check rejects duplicated identifiers, so at most one
  // unit matches.
  for (const RegisteredUnit& u : units) {
    if (u.id() == id) return &u;
  }
  return nullptr;
}

Result<Registry> Registry::Read(const ApplicationDescription& description) {
  const DescriptionCheck check = CheckDescription(description);
  if (!check.ok()) return Failure{DescribeProblem(check)};
  Registry registry;
  for (const WindowDescription& window : description.windows) {
    RegisteredWindow& entry = registry.windows_.emplace_back();
    entry.id = window.id;
    for (const UnitDescription& unit : window.units) {
      // Each unit keeps its settings resolved for its kind and the unit at the end of its
      // EventSource chain, whose routines routineFor searches.
      entry.units.push_back(
          {&unit, ResolveSettings(unit.settings.values, unit.kind), EventSourceEnd(window, unit)});
    }
  }
  return registry;
}

const RegisteredWindow* Registry::window(WindowId id) const {
  for (const RegisteredWindow& w : windows_) {
    if (w.id == id) return &w;
  }
  return nullptr;
}

Routine Registry::routineFor(WindowId windowId, UnitId unitId, int event) const {
  const RegisteredWindow* w = window(windowId);
  const RegisteredUnit* u = w ? w->unit(unitId) : nullptr;
  if (u == nullptr) return nullptr;
  // Scans the routines of the chain's end unit, not of the unit itself, so units whose chains end
  // at the same unit run the same routines. The first entry for `event` wins.
  for (const EventRoutine& r : u->routinesOf->routines) {
    if (r.event == event) return r.routine;
  }
  return nullptr;
}

std::string DescribeProblem(const DescriptionCheck& check) {
  const std::string where = "window " + HexId(check.window) + ", unit " + HexId(check.unit);
  switch (check.problem) {
    case DescriptionProblem::None:
      return "no problem";
    case DescriptionProblem::NoWindowUnit:
      return "The window description cannot be read: window " + HexId(check.window) +
             " does not start with a window unit.";
    case DescriptionProblem::DuplicateIdentifier:
      return "The window description cannot be read: identifier used twice (" + where + ").";
    case DescriptionProblem::UnknownKind:
      return "The window description cannot be read: unknown kind of control (" + where + ").";
    case DescriptionProblem::UnreadableSettings:
      return "The window description cannot be read: unreadable settings record (" + where + ").";
    case DescriptionProblem::EventSourceLoop:
      return "The window description cannot be read: event source chain loops (" + where + ").";
  }
  // Reached only for a problem code outside the named cases.
  return "The window description cannot be read.";
}

}  // namespace runtime

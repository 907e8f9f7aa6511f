// The window registry: the application's window description as read at start, with every
// kind-settings record resolved to a full set of values and every unit's event routines located.
#pragma once

#include <string>
#include <vector>

#include "runtime/description.h"
#include "runtime/description_check.h"
#include "runtime/result.h"

namespace runtime {

struct RegisteredUnit {
  const UnitDescription* description = nullptr;
  ResolvedSettings resolved;
  const UnitDescription* routinesOf = nullptr;  // end of the EventSource chain

  UnitId id() const { return description->id; }
  Kind kind() const { return description->kind; }
  // The settings of the unit's kind, `Settings` being that kind's settings record.
  template <typename Settings>
  const Settings& settings() const {
    return std::get<Settings>(resolved);
  }
  // The settings when the unit's kind has `Settings` as its record, otherwise null.
  template <typename Settings>
  const Settings* settingsIf() const {
    return std::get_if<Settings>(&resolved);
  }
};

struct RegisteredWindow {
  WindowId id = 0;
  std::vector<RegisteredUnit> units;  // description order; the window unit first

  const RegisteredUnit& windowUnit() const { return units.front(); }
  const WindowSettings& settings() const { return windowUnit().settings<WindowSettings>(); }
  // Unit identifier 0 stands for the window unit.
  const RegisteredUnit* unit(UnitId id) const;
};

class Registry {
 public:
  // Fails, saying why, when the description cannot be read.
  static Result<Registry> Read(const ApplicationDescription& description);

  const RegisteredWindow* window(WindowId id) const;
  // The routine for `event` of the unit, following its EventSource; null when there is none.
  Routine routineFor(WindowId window, UnitId unit, int event) const;

 private:
  std::vector<RegisteredWindow> windows_;
};

std::string DescribeProblem(const DescriptionCheck& check);

}  // namespace runtime

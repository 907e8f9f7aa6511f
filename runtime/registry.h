// The window registry: the application's window description as read at start, with every
// kind-settings record resolved to a full set of values and every unit's bindings located.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/description.h"
#include "runtime/description_check.h"

namespace runtime {

using ResolvedSettings = std::variant<WindowSettings, EditBoxSettings, ButtonSettings>;

struct RegisteredUnit {
  const UnitDescription* description = nullptr;
  ResolvedSettings settings;
  const UnitDescription* bindingsOf = nullptr;  // end of the EventSource chain

  UnitId id() const { return description->id; }
  Kind kind() const { return description->kind; }
  const WindowSettings& window() const { return std::get<WindowSettings>(settings); }
  const EditBoxSettings& editBox() const { return std::get<EditBoxSettings>(settings); }
  const ButtonSettings& button() const { return std::get<ButtonSettings>(settings); }
};

struct RegisteredWindow {
  WindowId id = 0;
  std::vector<RegisteredUnit> units;  // description order; the window unit first

  const RegisteredUnit& windowUnit() const { return units.front(); }
  // Unit identifier 0 stands for the window unit.
  const RegisteredUnit* unit(UnitId id) const;
};

class Registry {
 public:
  // Fails, with the reason, when the description cannot be read.
  static std::variant<Registry, DescriptionCheck> Read(const ApplicationDescription& description);

  const RegisteredWindow* window(WindowId id) const;
  // The routine bound to `event` of the unit, following its EventSource; null when unbound.
  Routine binding(WindowId window, UnitId unit, int event) const;

 private:
  std::vector<RegisteredWindow> windows_;
};

std::string DescribeProblem(const DescriptionCheck& check);

}  // namespace runtime

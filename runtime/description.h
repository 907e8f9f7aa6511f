// The read-only window description an application hands to the runtime: windows made of units,
// each unit with its geometry, common flags, event routines and kind settings.
#pragma once

#include <cstdint>
#include <span>

#include "runtime/ids.h"
#include "runtime/kinds.h"
#include "runtime/settings.h"

namespace runtime {

using Routine = void (*)();

// A kind-settings record as stored in the description. An empty record (monostate) leaves
// every property of the kind at its default. A record of a newer format than the runtime
// knows, or of another kind than its unit, cannot be read.
inline constexpr std::uint16_t kSettingsFormat = 1;

struct SettingsRecord {
  std::uint16_t format = kSettingsFormat;
  StoredSettings values{};
};

// The application's routine for one event of a unit.
struct EventRoutine {
  int event = 0;
  Routine routine = nullptr;  // null: no routine
};

struct Geometry {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct UnitDescription {
  UnitId id = 0;
  Kind kind = Kind::Window;
  Text name = "";
  // What screen readers call the control; empty: its name.
  Text accessibleName = "";
  Text remark = "";
  Geometry geometry{};
  UnitId parent = 0;
  MousePointer mousePointer = MousePointer::Native;
  Text tag = "";
  bool visible = true;
  bool disabled = false;
  bool tabStop = false;
  int tabIndex = 0;
  UnitId eventSource = 0;
  std::span<const EventRoutine> routines{};
  SettingsRecord settings{};
};

// The control's name for screen readers, GBK.
constexpr Text AccessibleName(const UnitDescription& unit) {
  return unit.accessibleName != nullptr && unit.accessibleName[0] != '\0' ? unit.accessibleName
                                                                          : unit.name;
}

// The first unit is the window unit; every further unit is one control.
struct WindowDescription {
  WindowId id = 0;
  std::span<const UnitDescription> units{};
};

struct ApplicationDescription {
  std::span<const WindowDescription> windows{};
};

}  // namespace runtime

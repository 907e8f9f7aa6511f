// Focus rules as functions of data: which controls may take the focus, the Tab walk and the
// control that gets the focus when the window itself receives it.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "runtime/ids.h"
#include "runtime/kinds.h"

namespace runtime {

// One control of a window, in description order, as the focus rules see it.
struct FocusUnit {
  UnitId id = 0;
  Kind kind = Kind::EditBox;
  int tabIndex = 0;
  bool exists = true;
  bool visible = true;
  bool enabled = true;
  bool tabStop = true;
};

bool IsFocusCandidate(const FocusUnit& unit);

// Candidates in ascending TabIndex; equal values in reverse description order.
std::vector<UnitId> TabWalk(std::span<const FocusUnit> controls);

// The candidate after (forward) or before `current` in the walk, wrapping around. With `current`
// not in the walk, forward gives the first candidate and backward the last.
std::optional<UnitId> NextInTabWalk(std::span<const FocusUnit> controls,
                                    std::optional<UnitId> current, bool forward);

// True when a step of the walk from `current` (forward or backward) would wrap around: `current`
// is the walk's last candidate going forward, or its first going backward.
bool WalkWrapsFrom(std::span<const FocusUnit> controls, std::optional<UnitId> current,
                   bool forward);

// The control that takes the focus when the window receives it: the remembered control while it
// still exists, otherwise the first candidate of the walk.
std::optional<UnitId> FocusOnWindowFocus(std::span<const FocusUnit> controls,
                                         std::optional<UnitId> remembered);

}  // namespace runtime

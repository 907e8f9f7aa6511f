/*
 * Computes the focus rules from a plain list of controls. TabWalk filters the candidates and
 * orders them, and each other function rebuilds that walk to step through it, detect a wrap or
 * choose the control for a window that receives the focus. Nothing is kept between calls; the list
 * passed in is the only state.
 */
#include "runtime/focus.h"

#include <algorithm>

namespace runtime {

bool IsFocusCandidate(const FocusUnit& unit) {
  return unit.exists && unit.visible && unit.enabled && unit.tabStop && TakesFocus(unit.kind);
}

std::vector<UnitId> TabWalk(std::span<const FocusUnit> controls) {
  std::vector<const FocusUnit*> candidates;
  // Candidates are gathered from last to first so the stable sort keeps later controls first among
  // equal TabIndex values: A, B, C with TabIndex 1, 0, 1 give B, C, A.
  for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
    if (IsFocusCandidate(*it)) candidates.push_back(&*it);
  }
  // Reverse description order is the tie-break, so a stable sort over the reversed list.
  std::stable_sort(
      candidates.begin(), candidates.end(),
      [](const FocusUnit* a, const FocusUnit* b) { return a->tabIndex < b->tabIndex; });
  std::vector<UnitId> walk;
  walk.reserve(candidates.size());
  for (const FocusUnit* unit : candidates) walk.push_back(unit->id);
  return walk;
}

std::optional<UnitId> NextInTabWalk(std::span<const FocusUnit> controls,
                                    std::optional<UnitId> current, bool forward) {
  const std::vector<UnitId> walk = TabWalk(controls);
  if (walk.empty()) return std::nullopt;
  const auto at = current ? std::find(walk.begin(), walk.end(), *current) : walk.end();
  if (at == walk.end()) return forward ? walk.front() : walk.back();
  const auto index = static_cast<std::size_t>(at - walk.begin());
  const std::size_t size = walk.size();
  // Adding size before subtracting keeps the unsigned index from going below zero: index 0 of 3
  // going backward gives (0 + 3 - 1) % 3 = 2.
  return walk[forward ? (index + 1) % size : (index + size - 1) % size];
}

bool WalkWrapsFrom(std::span<const FocusUnit> controls, std::optional<UnitId> current,
                   bool forward) {
  if (!current) return false;
  const std::vector<UnitId> walk = TabWalk(controls);
  if (walk.empty()) return false;
  return *current == (forward ? walk.back() : walk.front());
}

std::optional<UnitId> FocusOnWindowFocus(std::span<const FocusUnit> controls,
                                         std::optional<UnitId> remembered) {
  if (remembered) {
    const auto it = std::find_if(controls.begin(), controls.end(),
                                 [&](const FocusUnit& unit) { return unit.id == *remembered; });
    // A remembered control wins while it exists, even if it is now hidden, disabled or without a
    // tab stop.
    if (it != controls.end() && it->exists) return *remembered;
  }
  const std::vector<UnitId> walk = TabWalk(controls);
  if (walk.empty()) return std::nullopt;
  return walk.front();
}

}  // namespace runtime

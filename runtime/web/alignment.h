// Placement of text across a control in the page's style sheet terms.
#pragma once

#include "runtime/settings.h"

namespace runtime::web {

// The text-align value of the alignment; `otherwise` for a code beyond the named ones, which
// each kind places by its own rule.
constexpr const char* TextAlign(HorizontalAlignment across, const char* otherwise) {
  switch (across) {
    case HorizontalAlignment::Left:
      return "left";
    case HorizontalAlignment::Centre:
      return "center";
    case HorizontalAlignment::Right:
      return "right";
  }
  return otherwise;
}

}  // namespace runtime::web

// The nine hint texts as the GBK bytes they must be, written out independently of the program's
// own literals.
#pragma once

#include <string>
#include <vector>

#include "runtime/ids.h"

namespace behaviour {

struct ExpectedHint {
  const char* button;
  runtime::UnitId unit;
  std::string bytes;
};

const std::vector<ExpectedHint>& ExpectedHints();

}  // namespace behaviour

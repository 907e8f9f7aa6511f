// Identifiers as failure reports show them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace runtime {

inline std::string HexId(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(value));
  return text;
}

}  // namespace runtime

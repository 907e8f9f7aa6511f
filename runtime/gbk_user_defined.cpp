/*
 * Maps two-byte codes to characters and back through a table of runs, each a contiguous code range
 * paired with an equally long character range starting at run.unicode.
 */
#include "runtime/gbk_user_defined.h"

#include "runtime/gbk_user_defined_table.h"

namespace runtime {

std::optional<char16_t> DecodeUserDefined(unsigned char lead, unsigned char trail) {
  const auto code = static_cast<std::uint16_t>((lead << 8) | trail);
  for (const UserDefinedRun& run : kUserDefinedRuns) {
    if (code >= run.first && code <= run.last) {
      return static_cast<char16_t>(run.unicode + (code - run.first));
    }
  }
  return std::nullopt;
}

std::optional<std::uint16_t> EncodeUserDefined(char16_t character) {
  for (const UserDefinedRun& run : kUserDefinedRuns) {
    // A character below a run's start gives a negative offset and is skipped.
    const int offset = character - run.unicode;
    if (offset >= 0 && offset <= run.last - run.first) {
      return static_cast<std::uint16_t>(run.first + offset);
    }
  }
  return std::nullopt;
}

}  // namespace runtime

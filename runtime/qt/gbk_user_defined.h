// GBK's user-defined areas, which the C library's converter does not know, decoded to the
// private-use characters that code page 936 gives them, so both programs show the same text.
#pragma once

#include <cstdint>
#include <optional>

namespace runtime::qt {

// Codes `first` to `last` (one lead byte) stand for consecutive characters from `unicode` on.
struct UserDefinedRun {
  std::uint16_t first;
  std::uint16_t last;
  char16_t unicode;
};

std::optional<char16_t> DecodeUserDefined(unsigned char lead, unsigned char trail);
// The two-byte code, lead byte in the high half, of a private-use character from those areas.
std::optional<std::uint16_t> EncodeUserDefined(char16_t character);

}  // namespace runtime::qt

// GBK's user-defined areas and the lone byte 0xFF, and the private-use characters that code page
// 936 gives them, so every program shows the same text: the C library's converter knows none of
// these codes, and the browser's decoder gives some of them other characters.
#pragma once

#include <cstdint>
#include <optional>

namespace runtime {

// The byte 0xFF starts no GBK character; code page 936 gives it, on its own, this character.
inline constexpr unsigned char kLoneByteFF = 0xFF;
inline constexpr char16_t kLoneByteFFCharacter = 0xF8F5;

std::optional<char16_t> DecodeUserDefined(unsigned char lead, unsigned char trail);
// The two-byte code, lead byte in the high half, of a private-use character from those areas.
std::optional<std::uint16_t> EncodeUserDefined(char16_t character);

}  // namespace runtime

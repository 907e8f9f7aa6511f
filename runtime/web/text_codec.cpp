#include "runtime/web/text_codec.h"

#include <emscripten.h>

#include "runtime/gbk_user_defined.h"
#include "runtime/gbk_user_defined_table.h"

namespace runtime::web {
namespace {

constexpr unsigned kFirstLead = 0x81;
constexpr unsigned kLastLead = 0xFE;
constexpr unsigned kFirstTrail = 0x40;
constexpr unsigned kLastTrail = 0xFE;
constexpr std::size_t kTrails = kLastTrail - kFirstTrail + 1;
constexpr std::size_t kTwoByteCodes = (kLastLead - kFirstLead + 1) * kTrails;
// Code page 936 gives the lone byte 0xFF this private-use character.
constexpr char16_t kByteFFInCodePage936 = 0xF8F5;

std::size_t IndexOf(unsigned lead, unsigned trail) {
  return (lead - kFirstLead) * kTrails + (trail - kFirstTrail);
}

// clang-format off
// Decodes every two-byte code, then the single bytes 0x80 and 0xFF, each in its own line of one
// text, and writes each one's UTF-16 code unit to `out`, 0 where the decoder finds no single
// character. False when the browser has no GBK decoder.
EM_JS(int, DecodeEveryCode, (char16_t* out), {
  let decoder;
  try {
    decoder = new TextDecoder("gbk");
  } catch (e) {
    return 0;
  }
  const bytes = [];
  for (let lead = 0x81; lead <= 0xFE; ++lead) {
    for (let trail = 0x40; trail <= 0xFE; ++trail) bytes.push(lead, trail, 0x0A);
  }
  bytes.push(0x80, 0x0A, 0xFF);
  const lines = decoder.decode(new Uint8Array(bytes)).split("\n");
  const start = out >> 1;
  for (let i = 0; i < lines.length; ++i) {
    const line = lines[i];
    HEAPU16[start + i] = line.length === 1 && line !== "\uFFFD" ? line.charCodeAt(0) : 0;
  }
  return 1;
});
// clang-format on

}  // namespace

TextCodec::TextCodec() : twoByte_(kTwoByteCodes + 2, 0), toGbk_(0x10000, 0) {
  ok_ = DecodeEveryCode(twoByte_.data()) != 0;
  byte80_ = twoByte_[kTwoByteCodes];
  twoByte_.resize(kTwoByteCodes);
  if (!ok_) return;
  byteFF_ = kByteFFInCodePage936;
  for (const UserDefinedRun& run : kUserDefinedRuns) {
    for (unsigned code = run.first; code <= run.last; ++code) {
      twoByte_[IndexOf(code >> 8, code & 0xFF)] =
          static_cast<char16_t>(run.unicode + (code - run.first));
    }
  }
  // A character with two codes is encoded by the first: the single byte before any pair.
  if (byte80_ != 0) toGbk_[byte80_] = 0x80;
  toGbk_[byteFF_] = 0xFF;
  for (unsigned lead = kFirstLead; lead <= kLastLead; ++lead) {
    for (unsigned trail = kFirstTrail; trail <= kLastTrail; ++trail) {
      const char16_t character = twoByte_[IndexOf(lead, trail)];
      if (character != 0 && toGbk_[character] == 0) {
        toGbk_[character] = static_cast<std::uint16_t>((lead << 8) | trail);
      }
    }
  }
}

std::u16string TextCodec::FromGbk(std::string_view gbk) const {
  std::u16string text;
  text.reserve(gbk.size());
  std::size_t i = 0;
  while (i < gbk.size()) {
    const auto byte = static_cast<unsigned char>(gbk[i]);
    if (byte < 0x80) {
      text += static_cast<char16_t>(byte);
      ++i;
      continue;
    }
    char16_t character = 0;
    std::size_t length = 1;
    if (byte == 0x80 || byte == 0xFF) {
      character = byte == 0x80 ? byte80_ : byteFF_;
    } else if (i + 1 < gbk.size()) {
      const auto trail = static_cast<unsigned char>(gbk[i + 1]);
      if (trail >= kFirstTrail && trail <= kLastTrail) {
        character = twoByte_[IndexOf(byte, trail)];
        length = 2;
      }
    }
    // A byte that starts no character shows as a replacement and the next byte starts over.
    if (character == 0) {
      character = u'\xFFFD';
      length = 1;
    }
    text += character;
    i += length;
  }
  return text;
}

std::string TextCodec::ToGbk(std::u16string_view text) const {
  std::string gbk;
  gbk.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const char16_t unit = text[i];
    const bool pair = unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() &&
                      text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
    i += pair ? 2 : 1;
    if (unit < 0x80) {
      gbk += static_cast<char>(unit);
      continue;
    }
    const std::uint16_t code = pair ? 0 : toGbk_[unit];
    if (code == 0) {
      gbk += '?';
    } else if (code < 0x100) {
      gbk += static_cast<char>(code);
    } else {
      gbk += static_cast<char>(code >> 8);
      gbk += static_cast<char>(code & 0xFF);
    }
  }
  return gbk;
}

}  // namespace runtime::web

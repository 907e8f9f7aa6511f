#include "runtime/web/text_codec.h"

#include <emscripten.h>

#include <vector>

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
constexpr char16_t kReplacement = 0xFFFD;

// clang-format off
// False when the browser has no GBK decoder.
EM_JS(int, MakeGbkDecoder, (), {
  try {
    Module.gbkDecoder = new TextDecoder("gbk");
    return 1;
  } catch (e) {
    return 0;
  }
});

// Decodes `length` GBK bytes at `gbk` into `out`, which has room for as many UTF-16 code units
// as there are bytes; gives the number written.
EM_JS(int, DecodeGbk, (const char* gbk, int length, char16_t* out), {
  const text = Module.gbkDecoder.decode(HEAPU8.subarray(gbk, gbk + length));
  const start = out >> 1;
  for (let i = 0; i < text.length; ++i) HEAPU16[start + i] = text.charCodeAt(i);
  return text.length;
});
// clang-format on

void AppendDecoded(std::string_view gbk, std::u16string& text) {
  if (gbk.empty()) return;
  const std::size_t start = text.size();
  // A byte gives at most one code unit: a two-byte code one, or a replacement and its trail
  // byte again where the pair is no character.
  text.resize(start + gbk.size());
  const int written = DecodeGbk(gbk.data(), static_cast<int>(gbk.size()), text.data() + start);
  text.resize(start + static_cast<std::size_t>(written));
}

bool IsLead(unsigned char byte) { return byte >= kFirstLead && byte <= kLastLead; }
bool IsTrail(unsigned char byte) { return byte >= kFirstTrail && byte <= kLastTrail; }

}  // namespace

TextCodec::TextCodec() : ok_(MakeGbkDecoder() != 0) {}

Result<void> TextCodec::Ready() const {
  if (!ok_) return Failure{"the browser has no GBK decoder"};
  return {};
}

std::u16string TextCodec::FromGbk(std::string_view gbk) const {
  std::u16string text;
  if (!ok_) {
    for (const char byte : gbk)
      text += static_cast<unsigned char>(byte) < 0x80 ? byte : kReplacement;
    return text;
  }
  text.reserve(gbk.size());
  // Runs of bytes that the browser decodes as code page 936 does go to it whole; the codes
  // where the two differ are decoded here, between the runs.
  std::size_t run = 0;
  std::size_t i = 0;
  const auto own = [&](std::size_t length, char16_t character) {
    AppendDecoded(gbk.substr(run, i - run), text);
    text += character;
    i += length;
    run = i;
  };
  while (i < gbk.size()) {
    const auto byte = static_cast<unsigned char>(gbk[i]);
    if (byte == kLoneByteFF) {
      own(1, kLoneByteFFCharacter);
    } else if (!IsLead(byte)) {
      ++i;  // ASCII, and 0x80, the euro sign in both
    } else if (i + 1 == gbk.size() || !IsTrail(static_cast<unsigned char>(gbk[i + 1]))) {
      // A lead byte without its trail byte starts no character, not even the browser's
      // four-byte sequences: a replacement, and the next byte starts over.
      own(1, kReplacement);
    } else if (const auto userDefined =
                   DecodeUserDefined(byte, static_cast<unsigned char>(gbk[i + 1]))) {
      own(2, *userDefined);
    } else {
      i += 2;
    }
  }
  AppendDecoded(gbk.substr(run), text);
  return text;
}

void TextCodec::PrepareEncoding() const {
  if (toGbk_) return;
  toGbk_ = std::make_unique<std::uint16_t[]>(0x10000);
  if (!ok_) return;
  // Every two-byte code, then the single byte 0x80, each followed by a line feed, decoded
  // together as texts are.
  constexpr std::size_t kCodesLength = 3 * kTwoByteCodes + 1;
  std::string codes(kCodesLength, '\n');
  std::size_t at = 0;
  for (unsigned lead = kFirstLead; lead <= kLastLead; ++lead) {
    for (unsigned trail = kFirstTrail; trail <= kLastTrail; ++trail, at += 3) {
      codes[at] = static_cast<char>(lead);
      codes[at + 1] = static_cast<char>(trail);
    }
  }
  codes[at] = '\x80';
  // The browser's decoding, as it is: the codes where code page 936 differs are set right below.
  std::u16string decoded;
  AppendDecoded(codes, decoded);
  // Each code's line: one character other than a replacement is the code's character.
  std::vector<char16_t> ofCode(kTwoByteCodes + 1, 0);
  std::size_t index = 0;
  std::size_t start = 0;
  for (std::size_t k = 0; k <= decoded.size() && index < ofCode.size(); ++k) {
    if (k < decoded.size() && decoded[k] != u'\n') continue;
    if (k - start == 1 && decoded[start] != kReplacement) ofCode[index] = decoded[start];
    ++index;
    start = k + 1;
  }
  for (const UserDefinedRun& run : kUserDefinedRuns) {
    for (unsigned code = run.first; code <= run.last; ++code) {
      ofCode[((code >> 8) - kFirstLead) * kTrails + ((code & 0xFF) - kFirstTrail)] =
          static_cast<char16_t>(run.unicode + (code - run.first));
    }
  }
  // Of two codes of one character the first is kept: backwards, it is written last; a single
  // byte before any pair.
  for (std::size_t code = kTwoByteCodes; code-- > 0;) {
    if (ofCode[code] == 0) continue;
    toGbk_[ofCode[code]] = static_cast<std::uint16_t>(((kFirstLead + code / kTrails) << 8) |
                                                      (kFirstTrail + code % kTrails));
  }
  if (ofCode[kTwoByteCodes] != 0) toGbk_[ofCode[kTwoByteCodes]] = 0x80;
  toGbk_[kLoneByteFFCharacter] = kLoneByteFF;
}

std::string TextCodec::ToGbk(std::u16string_view text) const {
  PrepareEncoding();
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

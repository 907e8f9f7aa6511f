// GBK text to and from the page's UTF-16 strings, through the browser's own GBK decoder
// (TextDecoder("gbk")). Where that decoder differs from code page 936, which the Windows program
// uses, code page 936's character is kept: the private-use characters of GBK's user-defined
// areas (the browser gives some of those codes standard characters, after GB 18030-2022) and the
// lone byte 0xFF; the browser's four-byte GB 18030 sequences are no GBK. The encoding direction
// is made once from the same decoder, which decodes every GBK code for it in one call.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/result.h"

namespace runtime::web {

class TextCodec {
 public:
  TextCodec();

  // A failure when the browser has no GBK decoder; every text then shows as replacements.
  Result<void> Ready() const;
  // Bytes that are no GBK character show as U+FFFD.
  std::u16string FromGbk(std::string_view gbk) const;
  // Characters without a GBK form become "?", one for each character. The first call makes the
  // encoding direction (some 10 to 25 ms): only reading a box back needs it, which the program's
  // start never does, so a start pays nothing for it.
  std::string ToGbk(std::u16string_view text) const;

 private:
  // Makes the encoding direction, unless it is made already.
  void PrepareEncoding() const;

  bool ok_ = false;
  // By UTF-16 code unit: the GBK code (one byte below 0x100), 0 for none.
  mutable std::unique_ptr<std::uint16_t[]> toGbk_;
};

}  // namespace runtime::web

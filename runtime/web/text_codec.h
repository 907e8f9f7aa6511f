// GBK text to and from the page's UTF-16 strings. The browser's own GBK decoder decodes every
// GBK code once, at start; the texts are then decoded by that table and the encoding direction
// is made from it. Where the browser's decoder differs from code page 936, which the Windows
// program uses, code page 936's character is kept: the private-use characters of GBK's
// user-defined areas (the browser gives some of those codes standard characters, after
// GB 18030-2022) and the lone byte 0xFF. The browser's four-byte GB 18030 sequences are no GBK.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace runtime::web {

class TextCodec {
 public:
  TextCodec();

  // False when the browser has no GBK decoder; every text then shows as replacements.
  bool Ok() const { return ok_; }
  // Bytes that are no GBK character show as U+FFFD.
  std::u16string FromGbk(std::string_view gbk) const;
  // Characters without a GBK form become "?", one for each character.
  std::string ToGbk(std::u16string_view text) const;

 private:
  bool ok_ = false;
  // By two-byte code, lead bytes 0x81 to 0xFE and trail bytes 0x40 to 0xFE; 0 for none.
  std::vector<char16_t> twoByte_;
  char16_t byte80_ = 0;
  char16_t byteFF_ = 0;
  // By UTF-16 code unit: the GBK code (one byte below 0x100), 0 for none.
  std::vector<std::uint16_t> toGbk_;
};

}  // namespace runtime::web

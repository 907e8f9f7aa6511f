/*
 * Converts between GBK bytes and QString through the C library's iconv, one converter each way.
 * Each conversion resets its converter, then lets iconv run until it stops at a sequence it cannot
 * handle. That sequence is then mapped by hand (the lone FF byte, user-defined codes, or a
 * replacement) and conversion resumes after it. A converter that failed to open makes both
 * directions pass the bytes through unconverted.
 */
#include "runtime/qt/text_codec.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

#include "runtime/gbk_user_defined.h"
#include "runtime/utf8.h"

namespace runtime::qt {
namespace {

// The character of a three-byte UTF-8 sequence (the private-use ones are); 0 for any other.
char16_t ThreeByteUtf8(const char* sequence, std::size_t length) {
  // Keeps the low four bits of the lead byte and six bits of each continuation byte: E2 82 AC
  // gives 0x2000 | 0x80 | 0x2C = 0x20AC.
  const auto byte = [sequence](std::size_t i) { return static_cast<unsigned char>(sequence[i]); };
  if (length != 3 || (byte(0) & 0xF0) != 0xE0) return 0;
  return static_cast<char16_t>(((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) |
                               (byte(2) & 0x3F));
}

}  // namespace

IconvConverter::IconvConverter(const char* to, const char* from)
    : to_(to), from_(from), cd_(iconv_open(to, from)) {}

IconvConverter::~IconvConverter() {
  if (Opened()) iconv_close(cd_);
}

// iconv_open signals failure with (iconv_t)-1, not null.
bool IconvConverter::Opened() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

Result<void> IconvConverter::Ready() const {
  if (!Opened()) return Failure{std::string("the C library converts no ") + from_ + " to " + to_};
  return {};
}

// Calling iconv with null input resets the shift state left by an earlier conversion.
void IconvConverter::Start() { iconv(cd_, nullptr, nullptr, nullptr, nullptr); }

void IconvConverter::Run(char*& in, std::size_t& inLeft, std::string& out) {
  char buffer[256];
  while (inLeft > 0) {
    char* to = buffer;
    std::size_t toLeft = sizeof buffer;
    const std::size_t result = iconv(cd_, &in, &inLeft, &to, &toLeft);
    // Output is kept even when iconv stopped part way, so nothing already converted is lost.
    out.append(buffer, static_cast<std::size_t>(to - buffer));
    // E2BIG only means the 256-byte buffer filled, so the loop goes on; any other error leaves
    // `in` at the offending byte for the caller.
    if (result == static_cast<std::size_t>(-1) && errno != E2BIG) return;
  }
}

TextCodec::TextCodec() : fromGbk_("UTF-8", "GBK"), toGbk_("GBK", "UTF-8") {}

QString TextCodec::FromGbk(std::string_view gbk) {
  IconvConverter& converter = fromGbk_;
  converter.Start();
  if (!converter.Ready()) {
    // Without a converter, each byte becomes one Latin-1 character.
    return QString::fromLatin1(gbk.data(), static_cast<qsizetype>(gbk.size()));
  }
  // Copied because iconv takes a non-const input pointer.
  std::vector<char> input(gbk.begin(), gbk.end());
  char* in = input.data();
  std::size_t left = input.size();
  std::string utf8;
  while (left > 0) {
    converter.Run(in, left, utf8);
    if (left == 0) break;
    const auto lead = static_cast<unsigned char>(in[0]);
    // A lead byte at the very end is paired with trail 0.
    const auto trail = left > 1 ? static_cast<unsigned char>(in[1]) : 0;
    if (lead == kLoneByteFF) {
      AppendUtf8(kLoneByteFFCharacter, utf8);
      ++in;
      --left;
    } else if (const auto character = DecodeUserDefined(lead, trail)) {
      AppendUtf8(*character, utf8);
      in += 2;
      left -= 2;
    } else {  // not a GBK character: show a replacement and go on after the byte
      // EF BF BD is U+FFFD, the Unicode replacement character.
      utf8 += "\xEF\xBF\xBD";
      ++in;
      --left;
    }
  }
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string TextCodec::ToGbk(const QString& text) {
  IconvConverter& converter = toGbk_;
  converter.Start();
  std::string gbk;
  const QByteArray utf8 = text.toUtf8();
  if (!converter.Ready()) {
    // Without a converter, the UTF-8 bytes are returned unchanged.
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
  }
  std::vector<char> input(utf8.begin(), utf8.end());
  char* in = input.data();
  std::size_t left = input.size();
  while (left > 0) {
    converter.Run(in, left, gbk);
    if (left == 0) break;
    // Measures the stuck sequence as its lead byte plus the continuation bytes (10xxxxxx) that
    // follow it, so every branch below skips the whole sequence at once.
    std::size_t length = 1;
    while (length < left && (static_cast<unsigned char>(in[length]) & 0xC0) == 0x80) ++length;
    const char16_t character = ThreeByteUtf8(in, length);
    if (character == kLoneByteFFCharacter) {
      gbk += static_cast<char>(kLoneByteFF);
    } else if (const auto code = EncodeUserDefined(character)) {
      // The two-byte code is written high byte first.
      gbk += static_cast<char>(*code >> 8);
      gbk += static_cast<char>(*code & 0xFF);
    } else {  // no GBK form: one "?" for the whole UTF-8 sequence
      gbk += '?';
    }
    in += length;
    left -= length;
  }
  return gbk;
}

}  // namespace runtime::qt

#include "runtime/win32/text_codec.h"

#include <windows.h>

#include <algorithm>
#include <climits>

#include "runtime/gbk_user_defined.h"

namespace runtime::win32 {
namespace {

constexpr UINT kGbk = 936;

// The conversion functions count in int; a longer text goes piece by piece instead.
bool FitsInt(std::size_t size) { return size <= static_cast<std::size_t>(INT_MAX); }

// Converts with MB_ERR_INVALID_CHARS; false when any byte is no character.
bool DecodeStrict(std::string_view bytes, std::wstring& out) {
  if (!FitsInt(bytes.size())) return false;
  const int size = static_cast<int>(bytes.size());
  const int length =
      MultiByteToWideChar(kGbk, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
  if (length <= 0) return false;
  const std::size_t start = out.size();
  out.resize(start + static_cast<std::size_t>(length));
  MultiByteToWideChar(kGbk, MB_ERR_INVALID_CHARS, bytes.data(), size, out.data() + start, length);
  return true;
}

// Converts without best-fit substitutes; false when a character has no GBK form.
bool EncodeStrict(std::wstring_view text, std::string& out) {
  if (!FitsInt(text.size())) return false;
  const int size = static_cast<int>(text.size());
  BOOL usedDefault = FALSE;
  const int length = WideCharToMultiByte(kGbk, WC_NO_BEST_FIT_CHARS, text.data(), size, nullptr, 0,
                                         nullptr, &usedDefault);
  if (length <= 0 || usedDefault) return false;
  const std::size_t start = out.size();
  out.resize(start + static_cast<std::size_t>(length));
  WideCharToMultiByte(kGbk, WC_NO_BEST_FIT_CHARS, text.data(), size, out.data() + start, length,
                      nullptr, nullptr);
  return true;
}

}  // namespace

std::wstring FromGbk(std::string_view gbk) {
  std::wstring text;
  if (gbk.empty() || DecodeStrict(gbk, text)) return text;
  // Character by character: a byte that starts no character shows as a replacement and the
  // next byte starts over; the lone byte 0xFF as code page 936 maps it, which not every system's
  // copy of it does.
  std::size_t i = 0;
  while (i < gbk.size()) {
    if (static_cast<unsigned char>(gbk[i]) == kLoneByteFF) {
      text += static_cast<wchar_t>(kLoneByteFFCharacter);
      ++i;
      continue;
    }
    const bool lead = IsDBCSLeadByteEx(kGbk, static_cast<BYTE>(gbk[i])) && i + 1 < gbk.size();
    const std::size_t length = lead ? 2 : 1;
    if (DecodeStrict(gbk.substr(i, length), text)) {
      i += length;
    } else {
      text += L'\xFFFD';
      ++i;
    }
  }
  return text;
}

std::string ToGbk(std::wstring_view text) {
  std::string gbk;
  if (text.empty() || EncodeStrict(text, gbk)) return gbk;
  std::size_t i = 0;
  while (i < text.size()) {
    const bool pair =
        IS_HIGH_SURROGATE(text[i]) && i + 1 < text.size() && IS_LOW_SURROGATE(text[i + 1]);
    const std::size_t length = pair ? 2 : 1;
    if (text[i] == static_cast<wchar_t>(kLoneByteFFCharacter)) {
      gbk += static_cast<char>(kLoneByteFF);
    } else if (!EncodeStrict(text.substr(i, length), gbk)) {
      gbk += '?';
    }
    i += length;
  }
  return gbk;
}

std::wstring FromUtf8(std::string_view utf8) {
  std::wstring text;
  while (!utf8.empty()) {
    // Pieces end before a character's first byte.
    const std::size_t most = std::min<std::size_t>(utf8.size(), INT_MAX);
    std::size_t piece = most;
    while (piece > 0 && piece < utf8.size() &&
           (static_cast<unsigned char>(utf8[piece]) & 0xC0) == 0x80) {
      --piece;
    }
    if (piece == 0) piece = most;
    const int size = static_cast<int>(piece);
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    if (length > 0) {
      const std::size_t start = text.size();
      text.resize(start + static_cast<std::size_t>(length));
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, text.data() + start, length);
    }
    utf8.remove_prefix(piece);
  }
  return text;
}

}  // namespace runtime::win32

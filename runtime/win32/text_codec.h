// GBK text to and from the UTF-16 strings of the wide Windows functions, through the system's
// code page 936, so texts show right whatever the system's ANSI code page is.
#pragma once

#include <string>
#include <string_view>

namespace runtime::win32 {

// Bytes that are no GBK character show as U+FFFD; the lone byte 0xFF as U+F8F5, as code page 936
// maps it.
std::wstring FromGbk(std::string_view gbk);
// Characters without a GBK form become "?", one for each character.
std::string ToGbk(std::wstring_view text);
// Messages of the runtime are UTF-8 (mostly ASCII).
std::wstring FromUtf8(std::string_view utf8);

}  // namespace runtime::win32

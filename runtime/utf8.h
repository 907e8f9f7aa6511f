// UTF-8 from code points and from UTF-16, for the bindings that write it themselves: the page's
// markup, the X title's compound text.
#pragma once

#include <string>
#include <string_view>

namespace runtime {

// One code point (at most U+10FFFF) appended as UTF-8.
void AppendUtf8(char32_t point, std::string& out);

// UTF-16 as UTF-8; a surrogate without its other half becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);

}  // namespace runtime

// GBK text to and from the toolkit's strings, through the C library's iconv.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace runtime::qt {

// Bytes that are no GBK character show as U+FFFD.
QString FromGbk(std::string_view gbk);
// Characters without a GBK form become "?".
std::string ToGbk(const QString& text);

}  // namespace runtime::qt

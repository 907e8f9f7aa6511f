// The legacy title property's bytes, which every locale's X library must read back as the title.
#include "runtime/qt/legacy_title.h"

#include <gtest/gtest.h>

namespace runtime::qt {
namespace {

TEST(LegacyTitleTest, ChineseGoesInGb2312AndTheRestInTheSetsEveryLocaleReads) {
  struct Case {
    const char* name;
    const char* title;  // UTF-8
    bool compound;
    std::string bytes;
  };
  const Case cases[] = {
      {"the window's title", "Vellumire 代码提取器（VANTO论坛）（制作人：Orvane）（版本：0.1）",
       true,
       // ESC $ ) A puts GB2312 in the right half: its bytes are those of EUC-CN.
       "Vellumire \x1B$)A\xB4\xFA\xC2\xEB\xCC\xE1\xC8\xA1\xC6\xF7\xA3\xA8VANTO\xC2\xDB\xCC\xB3"
       "\xA3\xA9\xA3\xA8\xD6\xC6\xD7\xF7\xC8\xCB\xA3\xBAOrvane\xA3\xA9\xA3\xA8\xB0\xE6\xB1\xBE"
       "\xA3\xBA"
       "0.1\xA3\xA9"},
      {"Latin-1 only: STRING", "caf\xC3\xA9 code-extractor", false, "caf\xE9 code-extractor"},
      {"Latin-1 after GB2312 takes its half back", "代é", true, "\x1B$)A\xB4\xFA\x1B-A\xE9"},
      {"GBK's own characters are not GB2312's", "代ⅰ—", true,
       "\x1B$)A\xB4\xFA\x1B%G\xE2\x85\xB0\xE2\x80\x94\x1B%@"},
      {"neither: a UTF-8 segment", "代€😀x", true,
       "\x1B$)A\xB4\xFA\x1B%G\xE2\x82\xAC\xF0\x9F\x98\x80\x1B%@x"},
  };
  for (const Case& c : cases) {
    const LegacyTitle title = EncodeLegacyTitle(QString::fromUtf8(c.title));
    EXPECT_EQ(title.compound, c.compound) << c.name;
    EXPECT_EQ(title.bytes, c.bytes) << c.name;
  }
}

}  // namespace
}  // namespace runtime::qt

/*
 * Checks ToUtf8 against expected bytes row by row, with each row's name attached to its failure:
 * every sequence length at its edges, surrogate pairs, and halves of pairs standing alone.
 */
#include "runtime/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
  const char* name;
  std::u16string utf16;
  std::string utf8;
};

// Each length of sequence at its edges, pairs of surrogates, and halves of pairs alone.
TEST(Utf8Test, FromUtf16) {
  const Case cases[] = {
      {"empty", u"", ""},
      {"ASCII to its last", u"A\u007F", "A\x7F"},
      {"two bytes, first and last", u"\u0080\u07FF", "\xC2\x80\xDF\xBF"},
      {"three bytes", u"\u0800中\uFFFF", "\xE0\xA0\x80\xE4\xB8\xAD\xEF\xBF\xBF"},
      {"private use (code page 936's extra characters)", u"\uE000\uF8F5",
       "\xEE\x80\x80\xEF\xA3\xB5"},
      {"a pair: four bytes", u"a\U0001F600b", "a\xF0\x9F\x98\x80\x62"},
      {"the last code point", u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
      {"high half at the end", u"x\xD83D", "x\xEF\xBF\xBD"},
      {"high half before another character", u"\xD83Dy", "\xEF\xBF\xBDy"},
      {"low half alone", u"\xDE00z", "\xEF\xBF\xBDz"},
      {"two high halves, then a low one", u"\xD83D\xD83D\xDE00", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
  };
  // EXPECT_EQ lets every row run after one fails; the lone-half rows expect each unpaired half to
  // become the same three bytes, while a whole pair beside it still converts.
  for (const auto& c : cases) {
    EXPECT_EQ(runtime::ToUtf8(c.utf16), c.utf8) << c.name;
  }
}

}  // namespace

// What the paste's reader makes of the property an owner answers with: only text in 8-bit units
// is text, and it is decoded as the kind the owner marked it.
#include "runtime/qt/x_selection.h"

#include <gtest/gtest.h>

namespace runtime::qt {
namespace {

// Atom numbers as a server might give them; STRING's is fixed by the protocol.
constexpr TextAtoms kAtoms{.utf8 = 301, .string = 31, .incr = 302};
constexpr std::uint32_t kPng = 303, kCompoundText = 304, kInteger = 19;

TEST(XSelectionAnswerTest, OnlyTextInBytesIsTextAndAPieceByPieceTransferIsKnownByItsSize) {
  struct Case {
    const char* name;
    std::uint32_t type;
    std::uint8_t format;
    AnswerKind kind;
  };
  const Case cases[] = {
      {"no property", 0, 0, AnswerKind::Missing},
      {"UTF8_STRING", kAtoms.utf8, 8, AnswerKind::Utf8},
      {"STRING", kAtoms.string, 8, AnswerKind::Latin1},
      {"UTF8_STRING in 16-bit units", kAtoms.utf8, 16, AnswerKind::NotText},
      {"STRING in 32-bit units", kAtoms.string, 32, AnswerKind::NotText},
      {"INCR with its size", kAtoms.incr, 32, AnswerKind::Incremental},
      {"INCR in bytes", kAtoms.incr, 8, AnswerKind::NotText},
      {"a picture", kPng, 8, AnswerKind::NotText},
      {"compound text", kCompoundText, 8, AnswerKind::NotText},
      {"a number", kInteger, 32, AnswerKind::NotText},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClassifyAnswer(c.type, c.format, kAtoms), c.kind) << c.name;
  }
}

TEST(XSelectionAnswerTest, TextIsDecodedAsTheKindItIsMarked) {
  EXPECT_EQ(DecodeAnswer(AnswerKind::Utf8, "caf\xC3\xA9 \xE4\xBB\xA3"), QStringLiteral("café 代"));
  EXPECT_EQ(DecodeAnswer(AnswerKind::Latin1, "caf\xE9"), QStringLiteral("café"));
  // The bytes of UTF-8 marked STRING are Latin-1 characters, as the owner said.
  EXPECT_EQ(DecodeAnswer(AnswerKind::Latin1, "\xC3\xA9"), QStringLiteral("Ã©"));
}

}  // namespace
}  // namespace runtime::qt

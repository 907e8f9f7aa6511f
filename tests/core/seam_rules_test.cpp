// The rules the seam writes once for every binding: a failure handed on unchanged, a control made
// from the binding's table by its kind, and the typing limit of an edit box.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "runtime/binding.h"

namespace {

using runtime::Failure;
using runtime::Kind;
using runtime::Result;

// Callers that hand a failure on: one of a value, one of none, one of a call's result.
Result<std::string> Named(const Result<int>& number) {
  RUNTIME_RETURN_IF_FAILED(number);
  return "number " + std::to_string(*number);
}
Result<int> Counted(const Result<void>& done, int& count) {
  RUNTIME_RETURN_IF_FAILED(done);
  return ++count;
}
Result<void> NamedThenCounted(const Result<int>& number, int& count) {
  RUNTIME_RETURN_IF_FAILED(Named(number));
  RUNTIME_RETURN_IF_FAILED(Counted({}, count));
  return {};
}

TEST(ReturnIfFailedTest, HandsTheFailureOnUnchangedAndGoesOnOtherwise) {
  const Result<std::string> named = Named(7);
  ASSERT_TRUE(named.ok());
  EXPECT_EQ(*named, "number 7");
  const Result<std::string> notNamed = Named(Failure{"no number"});
  ASSERT_FALSE(notNamed.ok());
  EXPECT_EQ(notNamed.message(), "no number");

  int count = 0;
  const Result<int> counted = Counted({}, count);
  ASSERT_TRUE(counted.ok());
  EXPECT_EQ(*counted, 1);
  const Result<int> notCounted = Counted(Failure{"not done"}, count);
  ASSERT_FALSE(notCounted.ok());
  EXPECT_EQ(notCounted.message(), "not done");
  EXPECT_EQ(count, 1) << "nothing runs after a failure handed on";

  EXPECT_TRUE(NamedThenCounted(3, count).ok());
  EXPECT_EQ(count, 2);
  const Result<void> stopped = NamedThenCounted(Failure{"stopped"}, count);
  ASSERT_FALSE(stopped.ok());
  EXPECT_EQ(stopped.message(), "stopped");
  EXPECT_EQ(count, 2) << "nothing runs after a failure handed on";
}

// A binding's maker stands in: it gives the name of what it made, from its argument.
using Make = Result<std::string> (*)(const std::string& what);
Result<std::string> MakeBox(const std::string& what) { return "box " + what; }

constexpr runtime::ControlMaker<Make> kMakers[] = {{Kind::EditBox, &MakeBox}};

TEST(MakeControlOfKindTest, MakesWithTheKindsRowOrNamesTheKindWithout) {
  const Result<std::string> box = runtime::MakeControlOfKind<Make>(kMakers, Kind::EditBox, "1");
  ASSERT_TRUE(box.ok());
  EXPECT_EQ(*box, "box 1");

  struct Case {
    Kind kind;
    const char* message;
  };
  for (const Case& c : {
           Case{Kind::Button, "the window system binding makes no control of the Button kind"},
           Case{Kind::Window, "a window cannot be a control"},
           Case{Kind{99}, "the window system binding makes no control of the unknown kind kind"},
       }) {
    const Result<std::string> made = runtime::MakeControlOfKind<Make>(kMakers, c.kind, "2");
    ASSERT_FALSE(made.ok()) << c.message;
    EXPECT_EQ(made.message(), c.message);
  }
}

TEST(TypingLimitTest, MaxLengthWithinTheWindowSystemsLimitAndZeroLeavesItToTheSystem) {
  struct Case {
    int maxLength;
    int systemLimit;
    int limit;
  };
  for (const Case& c : {
           Case{0, 131072, 131072},
           Case{-5, 131072, 131072},
           Case{10, 131072, 10},
           Case{131072, 131072, 131072},
           Case{200000, 131072, 131072},
           Case{0, 0x7FFFFFFE, 0x7FFFFFFE},
           Case{INT_MAX, 0x7FFFFFFE, 0x7FFFFFFE},
       }) {
    runtime::EditBoxSettings settings;
    settings.maxLength = c.maxLength;
    EXPECT_EQ(runtime::NativeEditBox::TypingLimit(settings, c.systemLimit), c.limit)
        << "MaxLength " << c.maxLength << ", system limit " << c.systemLimit;
  }
}

}  // namespace

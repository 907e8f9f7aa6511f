// The runtime's lifetime rules over a binding whose fakes record what they are asked to do and
// report back through Host as a binding does: focus changes and text changes take the core's
// own way to the application's routines.
#include "runtime/runtime.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>

#include "runtime/hex_id.h"
#include "tests/support/inspector.h"
#include "tests/support/start_up.h"

namespace {

using runtime::Kind;
using runtime::UnitDescription;
using runtime::UnitId;
namespace ev = runtime::event;

// The fake EndProcess throws this so a test can catch the exit status instead of the process
// ending. Start turns it back into a status.
struct Ended {
  std::uint32_t status;
};

// Every fake and every routine appends to this shared call log. SetUp clears it, and the failure
// cases clear it for each case because one fixture runs them all.
std::vector<std::string> g_calls;
void Initialize() { g_calls.push_back("Initialize"); }
void Finalize() { g_calls.push_back("Finalize"); }
void OtherEnd() { g_calls.push_back("OtherEnd"); }
void Clicked() { g_calls.push_back("Clicked"); }
void ContentChanged() { g_calls.push_back("ContentChanged"); }
// There is one routine per unit and direction, because a routine is a plain function with no
// arguments; only the template arguments tell the log lines apart. substr(2) drops HexId's leading
// "0x", so a line reads "FocusGained 16000003".
template <UnitId unit, bool gained>
void FocusEvent() {
  g_calls.push_back(std::string(gained ? "FocusGained " : "FocusLost ") +
                    runtime::HexId(unit).substr(2));
}

// "TakeFocus 16000004 by keyboard": what a fake control was asked, for the call log.
std::string Named(const char* call, UnitId unit,
                  std::optional<runtime::FocusCause> cause = std::nullopt) {
  std::string line = std::string(call) + " " + runtime::HexId(unit).substr(2);
  // With no cause only the call and the unit are logged, as ContextMenu and SelectAll do.
  if (cause) line += *cause == runtime::FocusCause::Keyboard ? " by keyboard" : " on activation";
  return line;
}

class FakeWindow;

// Each control keeps a reference to its window. TakeFocus uses it to move the window's focus, and
// FakeBox uses it to reach the Host.
class FakeControl : public runtime::NativeControl {
 public:
  FakeControl(FakeWindow& window, UnitId unit) : window_(window), unit_(unit) {}
  UnitId Unit() const override { return unit_; }
  void PlaceBelow(runtime::NativeControl*) override {}
  void Show() override {}
  void TakeFocus(runtime::FocusCause cause) override;
  void OpenContextMenu() override { g_calls.push_back(Named("ContextMenu", unit_)); }

 protected:
  FakeWindow& window_;

 private:
  UnitId unit_;
};

// This object is both a control and an edit box. AsEditBox hands back the edit-box side of the
// same object.
class FakeBox final : public FakeControl, public runtime::NativeEditBox {
 public:
  using FakeControl::FakeControl;
  void SelectAll() override { g_calls.push_back(Named("SelectAll", Unit())); }
  runtime::NativeEditBox* AsEditBox() override { return this; }
  runtime::Result<void> WriteContent(std::string_view gbk) override;
  std::string Text() const override { return text; }
  runtime::Selection CurrentSelection() const override { return {}; }
  // A write longer than this many bytes is refused. The text-length test writes exactly 8 bytes,
  // then 9.
  std::size_t capacity = 8;
  std::string text;
};

class FakeWindow final : public runtime::NativeWindow {
 public:
  FakeWindow(runtime::Host& host, runtime::WindowId id) : host(host), id(id) {}
  runtime::Result<runtime::NativeControl*> MakeControl(const runtime::RegisteredUnit& unit,
                                                       runtime::NativeControl*) override {
    // The edit box made is also kept in box so a test can read its text directly. Any kind other
    // than these two is refused with NoControlOfKind's failure.
    switch (unit.kind()) {
      case Kind::EditBox:
        return (box = &Add<FakeBox>(unit.id()));
      case Kind::Button:
        return &Add<FakeControl>(unit.id());
      default:
        return runtime::NoControlOfKind(unit.kind());
    }
  }
  void Show() override { g_calls.push_back("Show"); }
  runtime::NativeControl* FocusedControl() const override { return focused_; }
  void RequestClose() override { g_calls.push_back("RequestClose"); }

  // The focus moves as a window system moves it: the control that loses it reports first.
  void MoveFocus(FakeControl& to) {
    // Moving the focus to the control that already holds it reports nothing. That is why an
    // activation that refocuses the same control logs a TakeFocus with no focus events after it.
    if (focused_ == &to) return;
    if (focused_ != nullptr) host.ControlFocusChanged(id, focused_->Unit(), false);
    focused_ = &to;
    host.ControlFocusChanged(id, to.Unit(), true);
  }
  std::optional<UnitId> focused() const {
    return focused_ ? std::optional(focused_->Unit()) : std::nullopt;
  }

  runtime::Host& host;
  const runtime::WindowId id;
  // Set only when an edit box is made; it stays null for a window without one.
  FakeBox* box = nullptr;
  static constexpr UnitId kBox = 0x16000004;

 private:
  template <typename Control>
  Control& Add(UnitId unit) {
    auto control = std::make_unique<Control>(*this, unit);
    Control& added = *control;
    controls_.push_back(std::move(control));
    return added;
  }
  // The window owns every control it made; focused_ and box point into these.
  std::list<std::unique_ptr<FakeControl>> controls_;
  FakeControl* focused_ = nullptr;
};

void FakeControl::TakeFocus(runtime::FocusCause cause) {
  g_calls.push_back(Named("TakeFocus", unit_, cause));
  window_.MoveFocus(*this);
}

// As a binding writes: the text replaced quietly, then one change reported, not by the user.
runtime::Result<void> FakeBox::WriteContent(std::string_view gbk) {
  // The capacity check comes before the write, so a refused text leaves the old text in place and
  // reports no change.
  if (gbk.size() > capacity) return runtime::Failure{"more than the fake box holds"};
  text = gbk;
  // false marks the change as not made by the user.
  window_.host.EditBoxChanged(window_.id, Unit(), false);
  return {};
}

class FakeBinding final : public runtime::Binding {
 public:
  void EnterProgramFolder() override { g_calls.push_back("EnterProgramFolder"); }
  runtime::Result<std::unique_ptr<runtime::NativeWindow>> MakeWindow(
      const runtime::RegisteredWindow& window, runtime::Host& host) override {
    if (failBuild) return runtime::Failure{"refused"};
    auto made = std::make_unique<FakeWindow>(host, window.id);
    // last is the most recent window made, and tests check the focus and the box through it.
    last = made.get();
    return std::unique_ptr<runtime::NativeWindow>(std::move(made));
  }
  runtime::Result<int> RunMessageLoop() override {
    g_calls.push_back("RunMessageLoop");
    // Records which control held the focus when the loop began, so a test can see where the
    // start-up sequence left it.
    if (last != nullptr) focusInLoop = last->focused();
    if (failLoop) return runtime::Failure{"broken queue"};
    return 0;
  }
  void PostQuit(int code) override { g_calls.push_back("PostQuit " + std::to_string(code)); }
  runtime::KeyConventions Conventions() const override { return conventions; }
  void ShowFailure(const std::string& message) override { failures.push_back(message); }
  // Throwing keeps the [[noreturn]] promise and unwinds to Start or to an EXPECT_THROW.
  [[noreturn]] void EndProcess(std::uint32_t status) override { throw Ended{status}; }

  bool failBuild = false;
  bool failLoop = false;
  runtime::KeyConventions conventions;
  FakeWindow* last = nullptr;
  std::optional<UnitId> focusInLoop;
  std::vector<std::string> failures;
};

constexpr runtime::EventRoutine kClickRoutine[] = {{ev::kClick, &Clicked}};
constexpr runtime::EventRoutine kBoxRoutines[] = {{ev::kContentChanged, &ContentChanged}};
// 0x16000002 has no routines of its own; its eventSource sends its events to the Click routine of
// 0x16000003. The edit box is not a tab stop, so only the two buttons take the focus by keyboard.
constexpr UnitDescription kUnits[] = {
    {.id = 0x06000000, .kind = Kind::Window, .geometry = {0, 0, 200, 100}},
    {.id = 0x16000002, .kind = Kind::Button, .tabStop = true, .eventSource = 0x16000003},
    {.id = 0x16000003, .kind = Kind::Button, .tabStop = true, .routines = kClickRoutine},
    {.id = FakeWindow::kBox, .kind = Kind::EditBox, .routines = kBoxRoutines},
};
constexpr runtime::WindowDescription kWindows[] = {{0x52000001, kUnits}};
constexpr runtime::ApplicationDescription kDescription{kWindows};

// Kind 42 is outside the known kinds, so this description cannot be read, and the report must name
// this unit.
constexpr UnitDescription kBadUnits[] = {{.id = 0x06000000, .kind = Kind::Window},
                                         {.id = 0x16000002, .kind = static_cast<Kind>(42)}};
constexpr runtime::WindowDescription kBadWindows[] = {{0x52000001, kBadUnits}};
constexpr runtime::ApplicationDescription kBadDescription{kBadWindows};

// A control whose parent is not among the controls made before it.
constexpr UnitDescription kOrphanUnits[] = {
    {.id = 0x06000000, .kind = Kind::Window, .geometry = {0, 0, 200, 100}},
    {.id = 0x16000005, .kind = Kind::Button, .parent = 0x16000009},
};
constexpr runtime::WindowDescription kOrphanWindows[] = {{0x52000001, kOrphanUnits}};
constexpr runtime::ApplicationDescription kOrphanDescription{kOrphanWindows};

class RuntimeTest : public testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }

  // The start-up sequence an application runs, up to the message loop.
  std::uint32_t Start(runtime::Runtime& rt, runtime::WindowId window) {
    // On the normal path EndProgram's status is returned. A failure instead ends the program
    // through EndProcess, and the thrown Ended carries the status.
    try {
      support::StartUpSequence(window, &Initialize, &Finalize);
      return rt.EndProgram();
    } catch (const Ended& ended) {
      return ended.status;
    }
  }

  FakeBinding binding;
};

TEST_F(RuntimeTest, NormalLifeEndsWithFinalizeOnceAndStatusZero) {
  runtime::Runtime rt(binding, kDescription);
  EXPECT_EQ(Start(rt, 0x52000001), 0u);
  const std::vector<std::string> expected = {
      "EnterProgramFolder", "Initialize", "Show", "TakeFocus 16000003 on activation",
      "RunMessageLoop",     "Finalize"};
  EXPECT_EQ(g_calls, expected);
  EXPECT_EQ(binding.focusInLoop, 0x16000003u);  // the later unit wins the tie
  EXPECT_FALSE(runtime::Inspector(rt).HasEndRoutine());
  // A second EndProgram returns 0 again and does not run Finalize a second time, as the count
  // below checks.
  EXPECT_EQ(rt.EndProgram(), 0u);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "Finalize"), 1);
}

TEST_F(RuntimeTest, FailuresReportOnceAndEndWithoutFinalize) {
  struct Case {
    const char* name;
    const runtime::ApplicationDescription* description;
    runtime::WindowId window;
    bool failBuild;
    bool failLoop;
    bool initializeRuns;
    int shown;
    std::vector<std::string> named;  // what the report must name
  } cases[] = {
      {"unreadable description",
       &kBadDescription,
       0x52000001,
       false,
       false,
       false,
       0,
       {"0x16000002"}},
      {"unknown start-up window", &kDescription, 0x52000009, false, false, true, 0, {"0x52000009"}},
      {"window cannot be created",
       &kDescription,
       0x52000001,
       true,
       false,
       true,
       0,
       {"0x52000001", "refused"}},
      {"a control's parent does not exist",
       &kOrphanDescription,
       0x52000001,
       false,
       false,
       true,
       0,
       {"0x16000005", "0x16000009"}},
      {"message loop fails", &kDescription, 0x52000001, false, true, true, 1, {"broken queue"}},
  };
  // Each case builds its own binding and runtime, so no failure flag or ending state carries into
  // the next case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_calls.clear();
    FakeBinding failing;
    failing.failBuild = c.failBuild;
    failing.failLoop = c.failLoop;
    runtime::Runtime rt(failing, *c.description);
    // 0xFFFFFFFF is the expected status in every failure case.
    EXPECT_EQ(Start(rt, c.window), 0xFFFFFFFFu);
    ASSERT_EQ(failing.failures.size(), 1u);
    for (const std::string& named : c.named) {
      EXPECT_NE(failing.failures.front().find(named), std::string::npos)
          << failing.failures.front();
    }
    // Only the unreadable description fails before Initialize runs. Only the loop failure gets as
    // far as showing the window.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "Initialize"), c.initializeRuns);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "Finalize"), 0);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "Show"), c.shown);
    const runtime::Inspector inspector(rt);
    // After a failure the runtime is ending and holds no end routine, which keeps Finalize from
    // running.
    EXPECT_TRUE(inspector.Ending());
    EXPECT_FALSE(inspector.HasEndRoutine());
  }
}

// With no runtime there is no window to report in: the report goes to stderr and the process
// ends with the failure status.
TEST(RuntimeDeathTest, AnOperationWithoutARuntimeIsTheFailureReport) {
  // The threadsafe style runs each death test in a fresh run of the test binary rather than a
  // plain fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
#ifdef _WIN32
  // On Windows the exit code is read as a signed int, so 0xFFFFFFFF shows as -1. Elsewhere only
  // the low 8 bits of the status reach the parent, giving 255.
  constexpr int kFailureStatus = -1;  // 0xFFFFFFFF
#else
  constexpr int kFailureStatus = 255;
#endif
  EXPECT_EXIT(runtime::LoadStartupWindow(0x52000001), testing::ExitedWithCode(kFailureStatus),
              "code-extractor: LoadStartupWindow was called while the program has no runtime");
  {
    // A runtime that is built and then destroyed leaves none behind, so the next call fails the
    // same way.
    FakeBinding binding;
    runtime::Runtime ended(binding, kDescription);
  }
  EXPECT_EXIT(runtime::SetEndRoutine(&Finalize), testing::ExitedWithCode(kFailureStatus),
              "SetEndRoutine was called while the program has no runtime");
}

TEST_F(RuntimeTest, MessageLoopWithNoWindowReturnsAtOnce) {
  runtime::Runtime rt(binding, kDescription);
  // No window has been loaded, so the binding's loop is never called, although the runtime still
  // records that its loop was entered.
  rt.InitRuntime();
  rt.RunMessageLoop();
  EXPECT_TRUE(runtime::Inspector(rt).LoopEntered());
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "RunMessageLoop"), 0);
}

TEST_F(RuntimeTest, QuitIsPostedWhenTheLastWindowGoesOnlyOnceTheLoopWasEntered) {
  // Both runtimes share one binding and one log, so the later count also covers the first
  // runtime's calls. The first runtime adds no PostQuit.
  runtime::Runtime before(binding, kDescription);
  before.InitRuntime();
  before.LoadStartupWindow(0x52000001);
  before.NativeWindowDestroyed(0x52000001);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "PostQuit 0"), 0);

  runtime::Runtime after(binding, kDescription);
  after.InitRuntime();
  after.LoadStartupWindow(0x52000001);
  after.RunMessageLoop();
  // Destroying the window after the loop was entered posts quit with 0 and drops the window from
  // the loaded ones.
  after.NativeWindowDestroyed(0x52000001);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "PostQuit 0"), 1);
  EXPECT_EQ(runtime::Inspector(after).LoadedNativeWindow(0x52000001), nullptr);
}

TEST_F(RuntimeTest, EventsFollowEventSourceAndStopOnceEnding) {
  runtime::Runtime rt(binding, kDescription);
  rt.InitRuntime();
  rt.LoadStartupWindow(0x52000001);
  rt.DeliverEvent(0x52000001, 0x16000002, 0);  // through its EventSource
  rt.DeliverEvent(0x52000001, 0x16000003, 0);
  rt.DeliverEvent(0x52000001, 0x16000003, 1);  // no routine
  rt.DeliverEvent(0x52000001, 0, 0);           // the window itself has no routines
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "Clicked"), 2);
  // After EndProgram the runtime is ending, so the same click runs nothing and the count stays at
  // 2.
  rt.EndProgram();
  rt.DeliverEvent(0x52000001, 0x16000003, 0);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "Clicked"), 2);
}

TEST_F(RuntimeTest, ALaterEndRoutineReplacesTheFirst) {
  runtime::Runtime rt(binding, kDescription);
  rt.SetEndRoutine(&Finalize);
  // Only the second routine runs at the end; the first is not called at all.
  rt.SetEndRoutine(&OtherEnd);
  rt.EndProgram();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"OtherEnd"}));
}

TEST_F(RuntimeTest, KeysReachTheWindowThroughTheRules) {
  runtime::Runtime rt(binding, kDescription);
  rt.InitRuntime();
  rt.LoadStartupWindow(0x52000001);
  // Tab moves the focus from the start focus, 16000003, to 16000002, the next control in the walk.
  EXPECT_TRUE(rt.HandleKey(0x52000001, {runtime::KeyCode::Tab}));
  EXPECT_EQ(binding.last->focused(), 0x16000002u);
  // Under the default conventions Enter is left unhandled and Escape asks the window to close.
  // Neither one clicks a button.
  EXPECT_FALSE(rt.HandleKey(0x52000001, {runtime::KeyCode::Enter}));
  EXPECT_TRUE(rt.HandleKey(0x52000001, {runtime::KeyCode::Escape}));
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "RequestClose"), 1);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "Clicked"), 0);
}

TEST_F(RuntimeTest, APagesConventionsClickTheFocusedButtonOnEnterAndLetTabLeaveAtTheEnds) {
  binding.conventions = {.enterClicksFocusedButton = true, .tabLeavesAtEnds = true};
  runtime::Runtime rt(binding, kDescription);
  rt.InitRuntime();
  rt.LoadStartupWindow(0x52000001);
  const runtime::KeyPress tab{runtime::KeyCode::Tab};
  const runtime::KeyPress shiftTab{runtime::KeyCode::Tab, 0, {.shift = true}};
  // The walk: 16000003, then 16000002, whose Click goes to 16000003's routine.
  ASSERT_EQ(binding.last->focused(), 0x16000003u);
  EXPECT_FALSE(rt.HandleKey(0x52000001, shiftTab)) << "Shift+Tab on the first leaves";
  EXPECT_EQ(binding.last->focused(), 0x16000003u);
  EXPECT_TRUE(rt.HandleKey(0x52000001, tab));
  EXPECT_EQ(binding.last->focused(), 0x16000002u);
  EXPECT_FALSE(rt.HandleKey(0x52000001, tab)) << "Tab on the last leaves";
  EXPECT_EQ(binding.last->focused(), 0x16000002u);
  EXPECT_TRUE(rt.HandleKey(0x52000001, shiftTab));
  EXPECT_EQ(binding.last->focused(), 0x16000003u);
  // Enter on the focused 16000002 clicks it, and its eventSource runs the Click routine of
  // 16000003 once.
  EXPECT_TRUE(rt.HandleKey(0x52000001, {runtime::KeyCode::Enter}));
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "Clicked"), 1);
}

// Alt+F4 closes through the rules, unless the window system closes the window on it itself.
TEST_F(RuntimeTest, AltF4ClosesUnlessTheWindowSystemDoes) {
  const runtime::KeyPress altF4{runtime::KeyCode::F4, 0, {.alt = true}};
  // When the system closes on Alt+F4, the key is reported unhandled and the window is not asked to
  // close. Otherwise the rules request the close and report the key handled.
  for (const bool systemCloses : {false, true}) {
    SCOPED_TRACE(systemCloses ? "the system closes" : "the rules close");
    g_calls.clear();
    binding.conventions = {.systemClosesOnAltF4 = systemCloses};
    runtime::Runtime rt(binding, kDescription);
    rt.InitRuntime();
    rt.LoadStartupWindow(0x52000001);
    EXPECT_EQ(rt.HandleKey(0x52000001, altF4), !systemCloses);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "RequestClose"), systemCloses ? 0 : 1);
  }
}

// A box and a button that both take the focus; the box comes first in the walk. Their focus
// events have routines.
constexpr UnitId kFocusButton = 0x16000003;
constexpr runtime::EventRoutine kButtonFocusRoutines[] = {
    {ev::kFocusGained, &FocusEvent<kFocusButton, true>},
    {ev::kFocusLost, &FocusEvent<kFocusButton, false>}};
constexpr runtime::EventRoutine kBoxFocusRoutines[] = {
    {ev::kFocusGained, &FocusEvent<FakeWindow::kBox, true>},
    {ev::kFocusLost, &FocusEvent<FakeWindow::kBox, false>}};
// The button is listed before the box, but the box is the control focused once the window is
// loaded.
constexpr UnitDescription kBoxAndButtonUnits[] = {
    {.id = 0x06000000, .kind = Kind::Window, .geometry = {0, 0, 200, 100}},
    {.id = kFocusButton, .kind = Kind::Button, .tabStop = true, .routines = kButtonFocusRoutines},
    {.id = FakeWindow::kBox, .kind = Kind::EditBox, .tabStop = true, .routines = kBoxFocusRoutines},
};
constexpr runtime::WindowDescription kBoxAndButtonWindows[] = {{0x52000002, kBoxAndButtonUnits}};
constexpr runtime::ApplicationDescription kBoxAndButton{kBoxAndButtonWindows};

TEST_F(RuntimeTest, TheKeyboardsFocusMovesSelectTheBoxsTextAndShiftF10OpensTheMenu) {
  runtime::Runtime rt(binding, kBoxAndButton);
  rt.InitRuntime();
  rt.LoadStartupWindow(0x52000002);
  const runtime::KeyPress tab{runtime::KeyCode::Tab};
  const runtime::KeyPress shiftTab{runtime::KeyCode::Tab, 0, {.shift = true}};
  const runtime::KeyPress shiftF10{runtime::KeyCode::F10, 0, {.shift = true}};
  // The log is cleared after loading, so the box's focus on activation does not appear in the
  // expected calls. The first Shift+F10 opens the menu of the box, which holds the focus.
  g_calls.clear();
  EXPECT_TRUE(rt.HandleKey(0x52000002, shiftF10));
  EXPECT_TRUE(rt.HandleKey(0x52000002, tab));
  EXPECT_TRUE(rt.HandleKey(0x52000002, shiftF10));
  // The window gives the focus back to the control that had it, which its report made known.
  rt.WindowDeactivated(0x52000002);
  rt.WindowActivated(0x52000002);
  EXPECT_TRUE(rt.HandleKey(0x52000002, shiftTab));
  rt.WindowDeactivated(0x52000002);
  rt.WindowActivated(0x52000002);
  // A focus move by keyboard logs the loss, then the gain, and on the box a SelectAll after them.
  // Focus given back on activation logs only TakeFocus and selects nothing, because the control
  // already holds the focus.
  const std::vector<std::string> expected = {
      "ContextMenu 16000004",
      "TakeFocus 16000003 by keyboard",
      "FocusLost 16000004",
      "FocusGained 16000003",
      "ContextMenu 16000003",
      "TakeFocus 16000003 on activation",
      "TakeFocus 16000004 by keyboard",
      "FocusLost 16000003",
      "FocusGained 16000004",
      "SelectAll 16000004",
      "TakeFocus 16000004 on activation",
  };
  EXPECT_EQ(g_calls, expected);
}

TEST_F(RuntimeTest, WritesToUnsupportedPropertiesAreReportedNotIgnored) {
  runtime::Runtime rt(binding, kDescription);
  rt.InitRuntime();
  rt.LoadStartupWindow(0x52000001);
  // A refused write ends the program, so the fake EndProcess throws Ended. The report names the
  // property's number, its name, the unit's kind and its id.
  EXPECT_THROW(rt.WriteProperty(0x52000001, 0x16000003, 10, -1, 0, 0), Ended);
  ASSERT_EQ(binding.failures.size(), 1u);
  EXPECT_EQ(binding.failures.front(),
            "Property 10 (Caption) of the Button 0x16000003 cannot be written.");
}

TEST_F(RuntimeTest, ATextTooLongForTheBoxIsAFailureReportNotACutText) {
  runtime::Runtime rt(binding, kDescription);
  rt.InitRuntime();
  rt.LoadStartupWindow(0x52000001);
  // The content is passed as the text's address, cast to an integer.
  const auto write = [&rt](const char* text) {
    rt.WriteProperty(0x52000001, FakeWindow::kBox, runtime::property::edit_box::kContent, -1,
                     reinterpret_cast<std::uintptr_t>(text), 0);
  };
  // Eight bytes fill the fake box's capacity exactly and succeed. Nine bytes are refused before
  // anything is written.
  write("12345678");
  EXPECT_EQ(runtime::Inspector(rt).ReadText(0x52000001, FakeWindow::kBox,
                                            runtime::property::edit_box::kContent),
            "12345678");
  EXPECT_THROW(write("123456789"), Ended);
  ASSERT_EQ(binding.failures.size(), 1u);
  EXPECT_NE(binding.failures.front().find("more than the fake box holds"), std::string::npos);
  EXPECT_EQ(binding.last->box->text, "12345678");
  // The box's report of the one write that was made reached the bound routine.
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "ContentChanged"), 1);
}

}  // namespace

// The runtime's lifetime rules over a binding that records what it is asked to do.
#include "runtime/runtime.h"

#include <gtest/gtest.h>

#include <list>
#include <stdexcept>

#include "app/main_window.h"
#include "runtime/hex_id.h"
#include "tests/support/start_up.h"

namespace {

using runtime::Kind;
using runtime::UnitDescription;

struct Ended {
  std::uint32_t status;
};

std::vector<std::string> g_calls;
void Initialize() { g_calls.push_back("Initialize"); }
void Finalize() { g_calls.push_back("Finalize"); }
void OtherEnd() { g_calls.push_back("OtherEnd"); }
void Clicked() { g_calls.push_back("Clicked"); }

// "TakeFocus 16000004 by keyboard": what a fake control was asked, for the call log.
std::string Named(const char* call, runtime::UnitId unit,
                  std::optional<runtime::FocusCause> cause = std::nullopt) {
  std::string line = std::string(call) + " " + runtime::HexId(unit).substr(2);
  if (cause) line += *cause == runtime::FocusCause::Keyboard ? " by keyboard" : " on activation";
  return line;
}

class FakeBox final : public runtime::NativeControl, public runtime::NativeEditBox {
 public:
  explicit FakeBox(runtime::UnitId unit) : unit_(unit) {}
  runtime::UnitId Unit() const override { return unit_; }
  void PlaceBelow(runtime::NativeControl*) override {}
  void Show() override {}
  void TakeFocus(runtime::FocusCause cause) override {
    focused = unit_;
    g_calls.push_back(Named("TakeFocus", unit_, cause));
  }
  void OpenContextMenu() override { g_calls.push_back(Named("ContextMenu", unit_)); }
  void SelectAll() override { g_calls.push_back(Named("SelectAll", unit_)); }
  runtime::NativeEditBox* AsEditBox() override { return this; }
  bool WriteContent(std::string_view gbk) override {
    if (gbk.size() > capacity) return false;
    text = gbk;
    g_calls.push_back("ContentChanged");
    return true;
  }
  std::string Text() const override { return text; }
  runtime::Selection CurrentSelection() const override { return {}; }
  static inline std::optional<runtime::UnitId> focused;
  std::size_t capacity = 8;
  std::string text;

 private:
  runtime::UnitId unit_;
};

class FakeButton final : public runtime::NativeControl {
 public:
  explicit FakeButton(runtime::UnitId unit) : unit_(unit) {}
  runtime::UnitId Unit() const override { return unit_; }
  void PlaceBelow(runtime::NativeControl*) override {}
  void Show() override {}
  void TakeFocus(runtime::FocusCause cause) override {
    FakeBox::focused = unit_;
    g_calls.push_back(Named("TakeFocus", unit_, cause));
  }
  void OpenContextMenu() override { g_calls.push_back(Named("ContextMenu", unit_)); }

 private:
  runtime::UnitId unit_;
};

class FakeWindow final : public runtime::NativeWindow {
 public:
  runtime::NativeControl* MakeControl(const runtime::RegisteredUnit& unit, runtime::NativeControl*,
                                      std::string&) override {
    if (unit.kind() == Kind::EditBox) return (box = &boxes.emplace_back(unit.id()));
    return &buttons.emplace_back(unit.id());
  }
  void Show() override { g_calls.push_back("Show"); }
  runtime::NativeControl* FocusedControl() const override {
    for (auto& b : buttons) {
      if (b.Unit() == FakeBox::focused) return const_cast<FakeButton*>(&b);
    }
    for (auto& b : boxes) {
      if (b.Unit() == FakeBox::focused) return const_cast<FakeBox*>(&b);
    }
    return nullptr;
  }
  void RequestClose() override { g_calls.push_back("RequestClose"); }
  std::optional<runtime::UnitId> focused() const { return FakeBox::focused; }
  std::list<FakeBox> boxes;
  std::list<FakeButton> buttons;
  FakeBox* box = nullptr;
  static constexpr runtime::UnitId kBox = 0x16000004;
};

class FakeBinding final : public runtime::Binding {
 public:
  void EnterProgramFolder() override { g_calls.push_back("EnterProgramFolder"); }
  std::unique_ptr<runtime::NativeWindow> MakeWindow(const runtime::RegisteredWindow&,
                                                    runtime::Host&, std::string& error) override {
    if (failBuild) {
      error = "refused";
      return nullptr;
    }
    FakeBox::focused.reset();
    auto window = std::make_unique<FakeWindow>();
    last = window.get();
    return window;
  }
  std::optional<int> RunMessageLoop(std::string& error) override {
    g_calls.push_back("RunMessageLoop");
    if (last != nullptr) focusInLoop = last->focused();
    if (failLoop) {
      error = "broken queue";
      return std::nullopt;
    }
    return 0;
  }
  void PostQuit(int code) override { g_calls.push_back("PostQuit " + std::to_string(code)); }
  void ShowFailure(const std::string& message) override { failures.push_back(message); }
  [[noreturn]] void EndProcess(std::uint32_t status) override { throw Ended{status}; }

  bool failBuild = false;
  bool failLoop = false;
  FakeWindow* last = nullptr;
  std::optional<runtime::UnitId> focusInLoop;
  std::vector<std::string> failures;
};

constexpr runtime::EventBinding kClickBinding[] = {{0, &Clicked}};
constexpr UnitDescription kUnits[] = {
    {.id = 0x06000000, .kind = Kind::Window, .geometry = {0, 0, 200, 100}},
    {.id = 0x16000002, .kind = Kind::Button, .tabStop = true, .eventSource = 0x16000003},
    {.id = 0x16000003, .kind = Kind::Button, .tabStop = true, .bindings = kClickBinding},
    {.id = FakeWindow::kBox, .kind = Kind::EditBox},
};
constexpr runtime::WindowDescription kWindows[] = {{0x52000001, kUnits}};
constexpr runtime::ApplicationDescription kDescription{kWindows};

constexpr UnitDescription kBadUnits[] = {{.id = 0x06000000, .kind = Kind::Window},
                                         {.id = 0x16000002, .kind = static_cast<Kind>(42)}};
constexpr runtime::WindowDescription kBadWindows[] = {{0x52000001, kBadUnits}};
constexpr runtime::ApplicationDescription kBadDescription{kBadWindows};

class RuntimeTest : public testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }

  // The start-up sequence an application runs, up to the message loop.
  std::uint32_t Start(runtime::Runtime& rt, runtime::WindowId window) {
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
  EXPECT_FALSE(rt.HasEndRoutine());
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
  } cases[] = {
      {"unreadable description", &kBadDescription, 0x52000001, false, false, false, 0},
      {"unknown start-up window", &kDescription, 0x52000009, false, false, true, 0},
      {"window cannot be created", &kDescription, 0x52000001, true, false, true, 0},
      {"message loop fails", &kDescription, 0x52000001, false, true, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_calls.clear();
    FakeBinding failing;
    failing.failBuild = c.failBuild;
    failing.failLoop = c.failLoop;
    runtime::Runtime rt(failing, *c.description);
    EXPECT_EQ(Start(rt, c.window), 0xFFFFFFFFu);
    EXPECT_EQ(failing.failures.size(), 1u);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "Initialize"), c.initializeRuns);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "Finalize"), 0);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "Show"), c.shown);
    EXPECT_TRUE(rt.Ending());
    EXPECT_FALSE(rt.HasEndRoutine());
  }
}

TEST_F(RuntimeTest, MessageLoopWithNoWindowReturnsAtOnce) {
  runtime::Runtime rt(binding, kDescription);
  rt.InitRuntime();
  rt.RunMessageLoop();
  EXPECT_TRUE(rt.LoopEntered());
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "RunMessageLoop"), 0);
}

TEST_F(RuntimeTest, QuitIsPostedWhenTheLastWindowGoesOnlyOnceTheLoopWasEntered) {
  runtime::Runtime before(binding, kDescription);
  before.InitRuntime();
  before.LoadStartupWindow(0x52000001);
  before.NativeWindowDestroyed(0x52000001);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "PostQuit 0"), 0);

  runtime::Runtime after(binding, kDescription);
  after.InitRuntime();
  after.LoadStartupWindow(0x52000001);
  after.RunMessageLoop();
  after.NativeWindowDestroyed(0x52000001);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "PostQuit 0"), 1);
  EXPECT_EQ(after.LoadedNativeWindow(0x52000001), nullptr);
}

TEST_F(RuntimeTest, EventsFollowEventSourceAndStopOnceEnding) {
  runtime::Runtime rt(binding, kDescription);
  rt.InitRuntime();
  rt.LoadStartupWindow(0x52000001);
  rt.DeliverEvent(0x52000001, 0x16000002, 0);  // through its EventSource
  rt.DeliverEvent(0x52000001, 0x16000003, 0);
  rt.DeliverEvent(0x52000001, 0x16000003, 1);  // unbound
  rt.DeliverEvent(0x52000001, 0, 0);           // the window itself binds nothing
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "Clicked"), 2);
  rt.EndProgram();
  rt.DeliverEvent(0x52000001, 0x16000003, 0);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "Clicked"), 2);
}

TEST_F(RuntimeTest, ALaterEndRoutineReplacesTheFirst) {
  runtime::Runtime rt(binding, kDescription);
  rt.SetEndRoutine(&Finalize);
  rt.SetEndRoutine(&OtherEnd);
  rt.EndProgram();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"OtherEnd"}));
}

TEST_F(RuntimeTest, KeysReachTheWindowThroughTheRules) {
  runtime::Runtime rt(binding, kDescription);
  rt.InitRuntime();
  rt.LoadStartupWindow(0x52000001);
  EXPECT_TRUE(rt.HandleKey(0x52000001, {runtime::KeyCode::Tab}));
  EXPECT_EQ(binding.last->focused(), 0x16000002u);
  EXPECT_FALSE(rt.HandleKey(0x52000001, {runtime::KeyCode::Enter}));
  EXPECT_TRUE(rt.HandleKey(0x52000001, {runtime::KeyCode::Escape}));
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "RequestClose"), 1);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "Clicked"), 0);
}

// A box and a button that both take the focus; the box comes first in the walk.
constexpr UnitDescription kBoxAndButtonUnits[] = {
    {.id = 0x06000000, .kind = Kind::Window, .geometry = {0, 0, 200, 100}},
    {.id = 0x16000003, .kind = Kind::Button, .tabStop = true},
    {.id = FakeWindow::kBox, .kind = Kind::EditBox, .tabStop = true},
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
  g_calls.clear();
  EXPECT_TRUE(rt.HandleKey(0x52000002, shiftF10));
  EXPECT_TRUE(rt.HandleKey(0x52000002, tab));
  EXPECT_TRUE(rt.HandleKey(0x52000002, shiftF10));
  EXPECT_TRUE(rt.HandleKey(0x52000002, shiftTab));
  rt.WindowDeactivated(0x52000002);
  rt.WindowActivated(0x52000002);
  const std::vector<std::string> expected = {
      "ContextMenu 16000004", "TakeFocus 16000003 by keyboard",
      "ContextMenu 16000003", "TakeFocus 16000004 by keyboard",
      "SelectAll 16000004",   "TakeFocus 16000004 on activation",
  };
  EXPECT_EQ(g_calls, expected);
}

TEST_F(RuntimeTest, WritesToUnsupportedPropertiesAreReportedNotIgnored) {
  runtime::Runtime rt(binding, kDescription);
  rt.InitRuntime();
  rt.LoadStartupWindow(0x52000001);
  EXPECT_THROW(rt.WriteProperty(0x52000001, 0x16000003, 10, -1, 0, 0), Ended);
  EXPECT_EQ(binding.failures.size(), 1u);
}

TEST_F(RuntimeTest, ATextTooLongForTheBoxIsAFailureReportNotACutText) {
  runtime::Runtime rt(binding, kDescription);
  rt.InitRuntime();
  rt.LoadStartupWindow(0x52000001);
  const auto write = [&rt](const char* text) {
    rt.WriteProperty(0x52000001, FakeWindow::kBox, runtime::property::edit_box::kContent, -1,
                     reinterpret_cast<std::uintptr_t>(text), 0);
  };
  write("12345678");
  EXPECT_EQ(rt.ReadText(0x52000001, FakeWindow::kBox, runtime::property::edit_box::kContent),
            "12345678");
  EXPECT_THROW(write("123456789"), Ended);
  EXPECT_EQ(binding.failures.size(), 1u);
  EXPECT_EQ(binding.last->box->text, "12345678");
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "ContentChanged"), 1);
}

}  // namespace

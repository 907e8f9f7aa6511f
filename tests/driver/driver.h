// Drives a loaded window through the binding under test as a user would: clicks, keys, typing;
// reads back what the controls show. One implementation per binding, so the behaviour tests are
// written once and run against each.
//
// Each action returns once the window system has nothing more to hand the program for it: the
// input and everything that followed from it within the process have been handled. What comes
// from outside the process, later (a window's activation), an action waits for by name.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/description.h"
#include "runtime/keys.h"
#include "runtime/runtime.h"
#include "tests/support/inspector.h"

namespace driver {

enum class Key {
  Tab,
  Enter,
  Escape,
  F1,
  F4,
  Space,
  Left,
  Right,
  Home,
  End,
  Character,
  KeypadDigit
};

// Thrown where the process would end after a failure report.
struct ProcessEnded : std::runtime_error {
  explicit ProcessEnded(std::uint32_t code) : std::runtime_error("process ended"), status(code) {}
  std::uint32_t status;
};

// The binding under test, with its failure report recorded instead of shown and the end of
// the process turned into ProcessEnded.
template <typename Binding>
class RecordingBinding final : public Binding {
 public:
  explicit RecordingBinding(std::vector<std::string>& failures) : failures_(failures) {}
  void ShowFailure(const std::string& message) override { failures_.push_back(message); }
  [[noreturn]] void EndProcess(std::uint32_t status) override { throw ProcessEnded(status); }

 private:
  std::vector<std::string>& failures_;
};

class Driver {
 public:
  virtual ~Driver() = default;

  // A fresh runtime over the binding under test, reading `description`.
  static std::unique_ptr<Driver> Create(const runtime::ApplicationDescription& description);

  virtual runtime::Runtime& runtime() = 0;
  // What the test reads of the runtime: properties, native objects, its state.
  virtual runtime::Inspector& inspector() = 0;
  // InitRuntime, then LoadStartupWindow for `window`; returns once the window is active.
  void Load(runtime::WindowId window);

  // A full mouse click (press and release) in the middle of the control.
  virtual void Click(runtime::UnitId unit) = 0;
  // A press at (x, y) in the control's coordinates.
  virtual void PressMouseAt(runtime::UnitId unit, int x, int y) = 0;
  // A key press and release sent to the control that has the focus.
  virtual void Press(Key key, runtime::Modifiers modifiers = {}, char character = 0) = 0;
  // Types UTF-8 text into the focused control as key presses.
  virtual void Type(const std::string& utf8) = 0;
  // Puts UTF-8 text on the clipboard and pastes it into the focused control with Ctrl+V.
  virtual void Paste(const std::string& utf8) = 0;
  // The most characters (UTF-16 units) a paste may take a box's text to on this window system.
  virtual std::size_t LongestLine() const = 0;
  // Handles events until the window system has none left to hand the program now.
  virtual void ProcessEvents() = 0;
  // Handles events until `condition` holds; false when it does not within `limit`.
  bool WaitUntil(const std::function<bool()>& condition,
                 std::chrono::milliseconds limit = kWaitLimit);
  // Takes the activation away from the window and gives it back; returns once the window is
  // active again.
  virtual void SwitchAwayAndBack() = 0;
  // The window is the active one of the program.
  virtual bool WindowActive() = 0;
  // The key rules the binding's surroundings add to the window's own (a page's Enter and Tab).
  virtual runtime::KeyConventions Conventions() const = 0;

  // How long a wait for something from outside the process may take before the test fails.
  static constexpr std::chrono::milliseconds kWaitLimit{10000};

  std::optional<runtime::UnitId> Focused();
  // The text the control shows, as GBK.
  virtual std::string ShownText(runtime::UnitId unit) = 0;
  // The text the control shows, as UTF-8: characters without a GBK form are kept.
  virtual std::string ShownUtf8(runtime::UnitId unit) = 0;
  bool WindowOpen();
  // Messages of the failure reports shown so far.
  const std::vector<std::string>& failures() const { return failures_; }

 protected:
  // Gives the window system a moment, `atMost` at the longest, for news from outside the process
  // (a window's activation) to arrive; handles nothing itself.
  virtual void AwaitNews(std::chrono::milliseconds atMost) = 0;

  std::vector<std::string> failures_;
  runtime::WindowId window_ = 0;
};

// A driver's runtime over the binding under test, recording its failure reports.
template <typename Binding>
class BindingDriver : public Driver {
 public:
  explicit BindingDriver(const runtime::ApplicationDescription& description)
      : binding_(failures_), runtime_(binding_, description) {}

  runtime::Runtime& runtime() override { return runtime_; }
  runtime::Inspector& inspector() override { return inspector_; }
  runtime::KeyConventions Conventions() const override { return binding_.Conventions(); }

 private:
  RecordingBinding<Binding> binding_;
  runtime::Runtime runtime_;
  runtime::Inspector inspector_{runtime_};
};

}  // namespace driver

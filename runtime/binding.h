// The seam between the platform-free core and a window-system binding. One binding is compiled
// into a program; its process start makes its Binding and hands it to RunApplication
// (runtime/process.h), which makes the runtime and runs the application.
//
// The core reads the window description into its registry and builds a window by walking it: it
// asks the Binding for the top-level window (MakeWindow), then the NativeWindow for one control
// of one kind at a time, last unit first (MakeControl); it stacks the controls (PlaceBelow), shows
// them and the window, and gives the focus (TakeFocus). The binding reports what happens natively
// through Host: key presses before a control sees them, clicks, focus changes, text changes,
// activation and the window's end. Calls go both ways on the UI thread only.
//
// Failure: every operation that can fail gives a Result (runtime/result.h), its value or a
// Failure whose message says why in words the failure report can show; the core puts it in the
// report and ends the process. A binding neither shows a failure nor ends the process itself
// except through ShowFailure and EndProcess, which the core calls.
//
// What a binding holds: one file per control kind (edit_box, button), each with the class of its
// control, and in its window a table from kind to the function that makes each (ControlMaker
// rows, looked up by MakeControlOfKind in MakeControl).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/ids.h"
#include "runtime/keys.h"
#include "runtime/kinds.h"
#include "runtime/registry.h"
#include "runtime/result.h"

namespace runtime {

// The runtime as a binding reports to it.
class Host {
 public:
  // A key press aimed at the window or one of its controls, before the control sees it; true
  // when the window's key rules used it up.
  virtual bool HandleKey(WindowId window, const KeyPress& key) = 0;
  // An event of the control (or of the window, unit 0) for its routine in the description.
  virtual void DeliverEvent(WindowId window, UnitId unit, int event) = 0;
  // A control has gained or lost the keyboard focus.
  virtual void ControlFocusChanged(WindowId window, UnitId unit, bool gained) = 0;
  // An edit box's text has changed: by the user, or by a write of its Content.
  virtual void EditBoxChanged(WindowId window, UnitId unit, bool byUser) = 0;
  virtual void WindowActivated(WindowId window) = 0;
  virtual void WindowDeactivated(WindowId window) = 0;
  // The native window and its controls are gone.
  virtual void NativeWindowDestroyed(WindowId window) = 0;

 protected:
  ~Host() = default;
};

struct Selection {
  int start = 0;   // characters from the start of the text
  int length = 0;  // characters
};

// The native side of one edit box.
class NativeEditBox {
 public:
  // The most characters a box can hold, the user's typing and written texts alike: that of the
  // Windows edit control.
  static constexpr std::size_t kMaxCharacters = 0x7FFFFFFE;

  // Replaces the whole text by the GBK text without reporting the replacement itself, then
  // reports one change (not by the user) through the box's own change handler. Afterwards the
  // caret stands before the first character, nothing is selected and the start of the text is
  // in view. Fails, changing nothing, for a text of more than kMaxCharacters characters.
  virtual Result<void> WriteContent(std::string_view gbk) = 0;
  // The text the box shows now, as GBK; characters without a GBK form become "?".
  virtual std::string Text() const = 0;
  virtual Selection CurrentSelection() const = 0;
  // Selects the whole text, the caret at its end.
  virtual void SelectAll() = 0;

  // The most characters the user may type into a box of these settings where the window system
  // holds at most `systemLimit`: MaxLength within that limit, or the limit itself where
  // MaxLength is 0 (or below), which leaves it to the window system.
  static constexpr int TypingLimit(const EditBoxSettings& settings, int systemLimit) {
    return settings.maxLength > 0 ? std::min(settings.maxLength, systemLimit) : systemLimit;
  }

 protected:
  ~NativeEditBox() = default;

  // What WriteContent gives for a text of `characters` characters.
  static Result<void> CheckLength(std::size_t characters) {
    if (characters <= kMaxCharacters) return {};
    return Failure{"more than " + std::to_string(kMaxCharacters) + " characters"};
  }
};

// Why a control is given the focus: the keyboard moved it there (Tab, Shift+Tab), or the window
// gave it back on activation. A keyboard move shows where the focus now is.
enum class FocusCause { Keyboard, Activation };

// The native side of one control; its window owns it.
class NativeControl {
 public:
  virtual ~NativeControl() = default;
  virtual UnitId Unit() const = 0;
  // Puts the control directly below `above` among its siblings; on top of them when null.
  virtual void PlaceBelow(NativeControl* above) = 0;
  virtual void Show() = 0;
  virtual void TakeFocus(FocusCause cause) = 0;
  // Opens the control's context menu at the caret, as its right-click would; nothing where the
  // control has none.
  virtual void OpenContextMenu() = 0;
  virtual NativeEditBox* AsEditBox() { return nullptr; }
};

// The native side of one loaded window: the top-level window and its controls.
class NativeWindow {
 public:
  virtual ~NativeWindow() = default;
  // Creates the control of the unit, of the unit's kind, hidden, as a child of `parent` (of the
  // window's client area when null), which the core has made before.
  virtual Result<NativeControl*> MakeControl(const RegisteredUnit& unit, NativeControl* parent) = 0;
  // Every control exists: shows the window in its normal state and activates it.
  virtual void Show() = 0;
  // The control of this window that has the keyboard focus, if any.
  virtual NativeControl* FocusedControl() const = 0;
  // Sends the window a close request, as its close button would.
  virtual void RequestClose() = 0;
};

class Binding {
 public:
  virtual ~Binding() = default;

  // Makes the program's own folder the current directory; failures are ignored.
  virtual void EnterProgramFolder() = 0;

  // The key rules the window system's users expect beyond the window's own: the desktop's
  // dialog rules unless a binding says otherwise.
  virtual KeyConventions Conventions() const { return {}; }

  // Creates the top-level window of the window unit, hidden, at its place and size; its
  // controls come one by one through MakeControl. The window reports native events to `host`.
  virtual Result<std::unique_ptr<NativeWindow>> MakeWindow(const RegisteredWindow& window,
                                                           Host& host) = 0;

  // Takes and dispatches messages until the quit request is taken; gives the quit code. Fails
  // when the window system gives no message.
  virtual Result<int> RunMessageLoop() = 0;
  virtual void PostQuit(int code) = 0;

  // One message box naming the failure; returns when the user has closed it.
  virtual void ShowFailure(const std::string& message) = 0;
  [[noreturn]] virtual void EndProcess(std::uint32_t status) = 0;
};

// A row of a binding's table of the controls it makes: the kind, and the binding's function
// that makes a control of it.
template <typename Make>
struct ControlMaker {
  Kind kind;
  Make make;
};

// What MakeControl gives for a kind without a row in the binding's table.
inline Failure NoControlOfKind(Kind kind) {
  if (kind == Kind::Window) return {"a window cannot be a control"};
  return {"the window system binding makes no control of the " + std::string(KindName(kind)) +
          " kind"};
}

// A binding's MakeControl: the control of `kind`, made by the function of its row in `makers`
// from `arguments`; for a kind without a row, the failure that names it.
template <typename Make, typename... Arguments>
auto MakeControlOfKind(std::span<const ControlMaker<Make>> makers, Kind kind,
                       Arguments&&... arguments)
    -> decltype(std::declval<const Make&>()(std::forward<Arguments>(arguments)...)) {
  for (const ControlMaker<Make>& maker : makers) {
    if (maker.kind == kind) return maker.make(std::forward<Arguments>(arguments)...);
  }
  return NoControlOfKind(kind);
}

}  // namespace runtime

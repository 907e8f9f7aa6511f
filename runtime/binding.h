// What the platform-free runtime and a window-system binding ask of each other. One binding is
// compiled into a program; it creates native windows and controls of one kind at a time and
// reports native events to the runtime through Host. The runtime walks the window description.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/ids.h"
#include "runtime/keys.h"
#include "runtime/registry.h"

namespace runtime {

// The runtime as a binding reports to it.
class Host {
 public:
  // A key press aimed at the window or one of its controls, before the control sees it; true
  // when the window's key rules used it up.
  virtual bool HandleKey(WindowId window, const KeyPress& key) = 0;
  // An event of the control (or of the window, unit 0) for the routine bound to it.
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
  // in view. Gives false, changing nothing, for a text of more than kMaxCharacters characters.
  [[nodiscard]] virtual bool WriteContent(std::string_view gbk) = 0;
  // The text the box shows now, as GBK; characters without a GBK form become "?".
  virtual std::string Text() const = 0;
  virtual Selection CurrentSelection() const = 0;
  // Selects the whole text, the caret at its end.
  virtual void SelectAll() = 0;

 protected:
  ~NativeEditBox() = default;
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
  // window's client area when null). On failure gives null and says why in `error`.
  virtual NativeControl* MakeControl(const RegisteredUnit& unit, NativeControl* parent,
                                     std::string& error) = 0;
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

  // Creates the top-level window of the window unit, hidden, at its place and size; its
  // controls come one by one through MakeControl. The window reports native events to `host`.
  // On failure gives null and says why in `error`.
  virtual std::unique_ptr<NativeWindow> MakeWindow(const RegisteredWindow& window, Host& host,
                                                   std::string& error) = 0;

  // Takes and dispatches messages until the quit request is taken; gives the quit code. When
  // the window system fails to give a message, gives nothing and says why in `error`.
  virtual std::optional<int> RunMessageLoop(std::string& error) = 0;
  virtual void PostQuit(int code) = 0;

  // One message box naming the failure; returns when the user has closed it.
  virtual void ShowFailure(const std::string& message) = 0;
  [[noreturn]] virtual void EndProcess(std::uint32_t status) = 0;
};

}  // namespace runtime

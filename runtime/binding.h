// What the platform-free runtime needs of a window-system binding. One binding is compiled into
// a program; it translates between these calls and the native window system.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/ids.h"
#include "runtime/registry.h"

namespace runtime {

class Runtime;

struct Selection {
  int start = 0;   // characters from the start of the text
  int length = 0;  // characters
};

// The native side of one edit box.
class NativeEditBox {
 public:
  virtual ~NativeEditBox() = default;
  // The most characters a box can hold, the user's typing and written texts alike: that of the
  // Windows edit control.
  static constexpr std::size_t kMaxCharacters = 0x7FFFFFFE;

  // Replaces the whole text by the GBK text. The native change notification this causes must
  // reach Runtime::EditBoxChanged like a user's edit does (the runtime ignores it while it
  // replaces). Afterwards the caret stands before the first character, nothing is selected and
  // the start of the text is in view. Gives false, changing nothing, for a text of more than
  // kMaxCharacters characters.
  [[nodiscard]] virtual bool ReplaceText(std::string_view gbk) = 0;
  // The text the box shows now, as GBK; characters without a GBK form become "?".
  virtual std::string Text() const = 0;
  virtual Selection selection() const = 0;
  // Reaches Runtime::EditBoxChanged through the same path as the native change notification.
  virtual void AnnounceChange() = 0;
};

// The native side of one loaded window and its controls.
class NativeWindow {
 public:
  virtual ~NativeWindow() = default;
  // Shows the window in its normal state and activates it.
  virtual void Show() = 0;
  virtual void FocusControl(UnitId unit) = 0;
  // The control of this window that has the keyboard focus, if any.
  virtual std::optional<UnitId> FocusedControl() const = 0;
  // Sends the window a close request, as its close button would.
  virtual void RequestClose() = 0;
  virtual NativeEditBox* EditBox(UnitId unit) = 0;
};

class Binding {
 public:
  virtual ~Binding() = default;

  // Makes the program's own folder the current directory; failures are ignored.
  virtual void EnterProgramFolder() = 0;

  // Builds and places the window and its controls, leaving the window itself hidden. The binding
  // reports native events to `runtime` with the window's identifier. On failure returns null and
  // says why in `error`.
  virtual std::unique_ptr<NativeWindow> BuildWindow(const RegisteredWindow& window,
                                                    Runtime& runtime, std::string& error) = 0;

  // Takes and dispatches messages until the quit request is taken; gives the quit code. When
  // the window system fails to give a message, gives nothing and says why in `error`.
  virtual std::optional<int> RunMessageLoop(std::string& error) = 0;
  virtual void PostQuit(int code) = 0;

  // One message box naming the failure; returns when the user has closed it.
  virtual void ShowFailure(const std::string& message) = 0;
  [[noreturn]] virtual void EndProcess(std::uint32_t status) = 0;
};

}  // namespace runtime

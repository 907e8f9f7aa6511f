// Window-level key rules as a function of data: every key press aimed at a window or one of its
// controls is decided here before the control sees it.
#pragma once

#include <optional>
#include <span>

#include "runtime/ids.h"
#include "runtime/kinds.h"

namespace runtime {

enum class KeyCode { Tab, Enter, Escape, F1, F4, F10, Character, KeypadDigit, Other };

struct Modifiers {
  bool ctrl = false;
  bool alt = false;
  bool shift = false;
};

struct KeyPress {
  KeyCode code = KeyCode::Other;
  char32_t character = 0;  // Character: the key's character; KeypadDigit: '0'..'9'
  Modifiers modifiers{};
};

// The focused control as the key rules see it.
struct FocusedControl {
  UnitId id = 0;
  Kind kind = Kind::EditBox;
  bool wantsEnter = false;  // a multi-line, writable edit box
  bool enabled = true;
  bool defaultButton = false;  // a button of the default-push-button type
};

// A button of the window, in description order.
struct KeyButton {
  UnitId id = 0;
  bool visible = true;
  bool enabled = true;
  bool defaultButton = false;
  const char* caption = "";  // GBK
};

struct WindowKeySettings {
  bool escapeCloses = true;
  bool enterMovesFocus = false;
  bool f1OpensHelp = false;
  // Enter clicks whichever enabled button has the focus, default or not (a web page's rule).
  bool enterClicksFocusedButton = false;
  // Alt+F4 (without Ctrl) closes the window, as a Windows window does of itself.
  bool altF4Closes = true;
};

// What the surroundings of a window expect of its keys beyond the window's own settings: the
// desktop's dialog rules, or a web page's, where Enter clicks the focused button and Tab at
// either end of the walk leaves the window for the browser's own controls.
struct KeyConventions {
  bool enterClicksFocusedButton = false;
  bool tabLeavesAtEnds = false;
  // The window system closes a window on Alt+F4 by itself (Windows does): the rules leave the key
  // to it. Elsewhere the rules close the window; where a window manager or a browser binds the
  // key, it never reaches the window.
  bool systemClosesOnAltF4 = false;
};

// ContextMenu: the focused control opens its context menu, if it has one.
enum class KeyOutcome { PassOn, FocusNext, FocusPrevious, Close, Click, ContextMenu };

struct KeyDecision {
  KeyOutcome outcome = KeyOutcome::PassOn;
  UnitId unit = 0;  // the button to click, for Click
  bool consumed() const { return outcome != KeyOutcome::PassOn; }
  friend bool operator==(const KeyDecision&, const KeyDecision&) = default;
};

// The key of a Windows virtual-key code, the numbering a browser gives its key events too
// (`KeyboardEvent.keyCode`): the keys the rules know; any other is Other.
KeyPress KeyOfVirtualKey(unsigned code, Modifiers modifiers);

// True when `caption` marks `character` with "&" (letters in either case).
bool CaptionMarks(const char* caption, char32_t character);

KeyDecision RouteKey(const KeyPress& key, const WindowKeySettings& window,
                     const std::optional<FocusedControl>& focused,
                     std::span<const KeyButton> buttons);

}  // namespace runtime

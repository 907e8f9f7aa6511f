/*
 * Turns virtual-key codes into KeyPress values and decides, in RouteKey, what the window does with
 * each press before its control sees it. RouteKey first treats keypad digits as digit characters
 * and leaves Enter to a multi-line, writable edit box. It then decides by key: Tab moves the
 * focus, Escape and Alt+F4 close, Enter clicks a button or moves the focus, Shift+F10 opens a
 * context menu, and Alt with a letter or digit clicks the first button whose caption marks it.
 */
#include "runtime/keys.h"

namespace runtime {
namespace {

bool NoModifiers(const Modifiers& m) { return !m.ctrl && !m.alt && !m.shift; }
bool ShiftOnly(const Modifiers& m) { return m.shift && !m.ctrl && !m.alt; }
bool AltOnly(const Modifiers& m) { return m.alt && !m.ctrl && !m.shift; }

// Only ASCII capitals are folded, so captions and keys match without regard to case for ASCII
// letters alone; other characters compare as they are.
char32_t FoldCase(char32_t c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c; }

bool IsLetterOrDigit(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool KindWantsKey(const FocusedControl& control, const KeyPress& key) {
  return key.code == KeyCode::Enter && control.kind == Kind::EditBox && control.wantsEnter;
}

}  // namespace

KeyPress KeyOfVirtualKey(unsigned code, Modifiers modifiers) {
  constexpr unsigned kTab = 0x09, kReturn = 0x0D, kEscape = 0x1B;
  constexpr unsigned kF1 = 0x70, kF4 = 0x73, kF10 = 0x79;
  constexpr unsigned kNumpad0 = 0x60, kNumpad9 = 0x69;
  KeyPress key;
  key.modifiers = modifiers;
  if (code == kTab) {
    key.code = KeyCode::Tab;
  } else if (code == kReturn) {
    key.code = KeyCode::Enter;
  } else if (code == kEscape) {
    key.code = KeyCode::Escape;
  } else if (code == kF1) {
    key.code = KeyCode::F1;
  } else if (code == kF4) {
    key.code = KeyCode::F4;
  } else if (code == kF10) {
    key.code = KeyCode::F10;
  } else if (code >= '0' && code <= '9') {
    key.code = KeyCode::Character;
    key.character = static_cast<char32_t>(code);
  } else if (code >= 'A' && code <= 'Z') {
    key.code = KeyCode::Character;
    // Letter keys report the capital's code with or without Shift, so 'A' gives 'a', and
    // CaptionMarks folds both sides anyway.
    key.character = static_cast<char32_t>('a' + (code - 'A'));
  } else if (code >= kNumpad0 && code <= kNumpad9) {
    key.code = KeyCode::KeypadDigit;
    // Keypad codes run upward from 0x60, so 0x65 gives '5'.
    key.character = static_cast<char32_t>('0' + (code - kNumpad0));
  }
  return key;
}

bool CaptionMarks(const char* caption, char32_t character) {
  if (caption == nullptr) return false;
  // "&" (0x26) is never a GBK trail byte, so a plain byte scan finds only real ampersands.
  for (const char* p = caption; *p != '\0'; ++p) {
    // An ampersand at the very end of the caption marks nothing.
    if (*p == '&' && p[1] != '\0' &&
        FoldCase(static_cast<unsigned char>(p[1])) == FoldCase(character)) {
      return true;
    }
  }
  return false;
}

KeyDecision RouteKey(const KeyPress& pressed, const WindowKeySettings& window,
                     const std::optional<FocusedControl>& focused,
                     std::span<const KeyButton> buttons) {
  KeyPress key = pressed;
  // Keypad digits then take the digit keys' path, so Alt with keypad 5 can click a button whose
  // caption marks "5".
  if (key.code == KeyCode::KeypadDigit) key.code = KeyCode::Character;
  if (focused && KindWantsKey(*focused, key)) return {};

  const Modifiers& mods = key.modifiers;
  switch (key.code) {
    case KeyCode::Tab:
      if (NoModifiers(mods)) return {KeyOutcome::FocusNext};
      if (ShiftOnly(mods)) return {KeyOutcome::FocusPrevious};
      return {};
    case KeyCode::Escape:
      if (NoModifiers(mods) && window.escapeCloses) return {KeyOutcome::Close};
      return {};
    case KeyCode::Enter:
      if (!NoModifiers(mods)) return {};
      // A focused, enabled button takes Enter before EnterMovesFocus applies; with neither, the
      // first enabled default button in description order is clicked, even a hidden one.
      if (focused && focused->kind == Kind::Button && focused->enabled &&
          (focused->defaultButton || window.enterClicksFocusedButton)) {
        return {KeyOutcome::Click, focused->id};
      }
      if (window.enterMovesFocus) return {KeyOutcome::FocusNext};
      for (const KeyButton& button : buttons) {
        if (button.enabled && button.defaultButton) return {KeyOutcome::Click, button.id};
      }
      return {};
    case KeyCode::F1:
      // No help system: F1 goes on to the control whatever F1OpensHelp says.
      return {};
    case KeyCode::F4:
      // Shift is not checked, so Alt+Shift+F4 closes as well.
      if (mods.alt && !mods.ctrl && window.altF4Closes) return {KeyOutcome::Close};
      return {};
    case KeyCode::F10:
      // Shift+F10 is the keyboard's right-click, used up even where no menu opens: left to the
      // window system, F10 would enter the window's menu mode.
      if (ShiftOnly(mods)) return {KeyOutcome::ContextMenu};
      return {};
    case KeyCode::Character:
      if (!AltOnly(mods) || !IsLetterOrDigit(key.character)) return {};
      for (const KeyButton& button : buttons) {
        // Hidden and disabled buttons are skipped, and the first match in description order wins.
        if (button.visible && button.enabled && CaptionMarks(button.caption, key.character)) {
          return {KeyOutcome::Click, button.id};
        }
      }
      return {};
    case KeyCode::KeypadDigit:
    case KeyCode::Other:
      return {};
  }
  return {};
}

}  // namespace runtime

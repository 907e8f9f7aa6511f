/*
 * Maps a toolkit key event to a runtime KeyPress: the Ctrl, Alt and Shift flags, plus a code for
 * Tab, Enter, Escape, F1, F4, F10, digits and letters. Any other key leaves the code and character
 * at KeyPress's defaults.
 */
#include "runtime/qt/keys.h"

namespace runtime::qt {

KeyPress TranslateKey(const QKeyEvent& event) {
  KeyPress key;
  const Qt::KeyboardModifiers mods = event.modifiers();
  key.modifiers = {mods.testFlag(Qt::ControlModifier), mods.testFlag(Qt::AltModifier),
                   mods.testFlag(Qt::ShiftModifier)};
  const int code = event.key();
  if (code == Qt::Key_Tab) {
    key.code = KeyCode::Tab;
  } else if (code == Qt::Key_Backtab) {  // Shift+Tab as the toolkit reports it
    key.code = KeyCode::Tab;
    // Shift is set even if the event's modifiers lack it.
    key.modifiers.shift = true;
  } else if (code == Qt::Key_Return || code == Qt::Key_Enter) {
    key.code = KeyCode::Enter;
  } else if (code == Qt::Key_Escape) {
    key.code = KeyCode::Escape;
  } else if (code == Qt::Key_F1) {
    key.code = KeyCode::F1;
  } else if (code == Qt::Key_F4) {
    key.code = KeyCode::F4;
  } else if (code == Qt::Key_F10) {
    key.code = KeyCode::F10;
  } else if (code >= Qt::Key_0 && code <= Qt::Key_9) {
    // Keypad digits get their own code, but the character is the same. For example, Key_7 gives
    // '7'.
    key.code = mods.testFlag(Qt::KeypadModifier) ? KeyCode::KeypadDigit : KeyCode::Character;
    key.character = static_cast<char32_t>('0' + (code - Qt::Key_0));
  } else if (code >= Qt::Key_A && code <= Qt::Key_Z) {
    key.code = KeyCode::Character;
    // Letters are always lowercase, with Shift reported only in the modifiers. For example,
    // Shift+C gives 'c' with shift set.
    key.character = static_cast<char32_t>('a' + (code - Qt::Key_A));
  }
  return key;
}

}  // namespace runtime::qt

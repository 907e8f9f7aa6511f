#include "runtime/web/keys.h"

namespace runtime::web {
namespace {

constexpr int kTab = 0x09;
constexpr int kReturn = 0x0D;
constexpr int kEscape = 0x1B;
constexpr int kF1 = 0x70;
constexpr int kF4 = 0x73;
constexpr int kNumpad0 = 0x60;
constexpr int kNumpad9 = 0x69;

}  // namespace

KeyPress TranslateKey(const PageKey& page) {
  KeyPress key;
  key.modifiers = {page.ctrl, page.alt, page.shift};
  const int code = page.keyCode;
  if (code == kTab) {
    key.code = KeyCode::Tab;
  } else if (code == kReturn) {
    key.code = KeyCode::Enter;
  } else if (code == kEscape) {
    key.code = KeyCode::Escape;
  } else if (code == kF1) {
    key.code = KeyCode::F1;
  } else if (code >= '0' && code <= '9') {
    key.code = KeyCode::Character;
    key.character = static_cast<char32_t>(code);
  } else if (code >= 'A' && code <= 'Z') {
    key.code = KeyCode::Character;
    key.character = static_cast<char32_t>('a' + (code - 'A'));
  } else if (code >= kNumpad0 && code <= kNumpad9) {
    key.code = KeyCode::KeypadDigit;
    key.character = static_cast<char32_t>('0' + (code - kNumpad0));
  }
  return key;
}

// F10 is left untranslated, so the rules pass Shift+F10 on: the browser opens a box's own menu
// for it, which a page cannot open itself.

bool IsCloseKey(const PageKey& key) { return key.keyCode == kF4 && key.alt && !key.ctrl; }

}  // namespace runtime::web

#include "runtime/web/keys.h"

namespace runtime::web {
namespace {

constexpr int kF10 = 0x79;

}  // namespace

KeyPress TranslateKey(const PageKey& page) {
  const Modifiers modifiers{page.ctrl, page.alt, page.shift};
  // F10 is left untranslated, so the rules pass Shift+F10 on: the browser opens a box's own menu
  // for it, which a page cannot open itself.
  if (page.keyCode == kF10) {
    KeyPress untranslated;
    untranslated.modifiers = modifiers;
    return untranslated;
  }
  return KeyOfVirtualKey(static_cast<unsigned>(page.keyCode), modifiers);
}

}  // namespace runtime::web

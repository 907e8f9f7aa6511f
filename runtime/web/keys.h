// The page's key events in the runtime's terms. A browser reports each key by the Windows
// virtual-key code it stands for (KeyboardEvent.keyCode), whatever system it runs on.
#pragma once

#include "runtime/keys.h"

namespace runtime::web {

struct PageKey {
  int keyCode = 0;
  bool ctrl = false;
  bool alt = false;
  bool shift = false;
};

KeyPress TranslateKey(const PageKey& key);

}  // namespace runtime::web

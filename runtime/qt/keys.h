// Toolkit key events in the runtime's terms.
#pragma once

#include <QKeyEvent>

#include "runtime/keys.h"

namespace runtime::qt {

KeyPress TranslateKey(const QKeyEvent& event);

}  // namespace runtime::qt

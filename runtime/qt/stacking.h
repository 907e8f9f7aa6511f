// Where a control of a window stands among its siblings, the same for every kind of control.
#pragma once

#include <QWidget>

#include "runtime/binding.h"

namespace runtime::qt {

// Puts `widget` directly below the control `above`, or on top of its siblings when null.
inline void PlaceWidgetBelow(QWidget& widget, NativeControl* above) {
  if (auto* sibling = dynamic_cast<QWidget*>(above)) {
    widget.stackUnder(sibling);
  } else {
    widget.raise();
  }
}

}  // namespace runtime::qt

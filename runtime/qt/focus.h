// How a control of any kind takes the focus the runtime gives it.
#pragma once

#include <QWidget>

#include "runtime/binding.h"

namespace runtime::qt {

// A move by the keyboard marks the window as one whose focus the keyboard moves, so that the
// style draws the focus mark (a button's focus frame), as it does after the toolkit's own Tab.
inline void GiveWidgetFocus(QWidget& widget, FocusCause cause) {
  if (cause == FocusCause::Keyboard) {
    widget.window()->setAttribute(Qt::WA_KeyboardFocusChange);
    widget.setFocus(Qt::TabFocusReason);
  } else {
    widget.setFocus(Qt::OtherFocusReason);
  }
}

}  // namespace runtime::qt

#include "runtime/qt/x_display_name.h"

#include <QGuiApplication>
#include <cstdlib>

// Last: its macros (None, Bool, Status) would clash with the toolkit's names.
#include <X11/Xlib.h>

namespace runtime::qt {

std::string ToolkitXDisplayName() {
  const auto* x11 =
      qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (Display* display = x11 != nullptr ? x11->display() : nullptr) {
    // The name the display was opened by, read from the display without a call into Xlib.
    if (const char* name = DisplayString(display)) return name;
  }
  const char* variable = std::getenv("DISPLAY");
  return variable != nullptr ? variable : "";
}

}  // namespace runtime::qt

/*
 * Registers a factory, for as long as an AccessibleWindows lives, that presents each WindowWidget
 * to screen readers as a widget in the Window role.
 */
#include "runtime/qt/accessible_window.h"

#include <QAccessibleWidget>

#include "runtime/qt/window.h"

namespace runtime::qt {
namespace {

QAccessibleInterface* FrameOf(const QString&, QObject* object) {
  auto* window = dynamic_cast<WindowWidget*>(object);
  // Any other object falls through to the toolkit's other factories or its default.
  if (window == nullptr) return nullptr;
  // A window's name is its title.
  return new QAccessibleWidget(window, QAccessible::Window);
}

}  // namespace

AccessibleWindows::AccessibleWindows() { QAccessible::installFactory(&FrameOf); }

AccessibleWindows::~AccessibleWindows() { QAccessible::removeFactory(&FrameOf); }

}  // namespace runtime::qt

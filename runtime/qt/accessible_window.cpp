#include "runtime/qt/accessible_window.h"

#include <QAccessibleWidget>

#include "runtime/qt/main_window_widget.h"

namespace runtime::qt {
namespace {

QAccessibleInterface* FrameOf(const QString&, QObject* object) {
  auto* window = dynamic_cast<MainWindowWidget*>(object);
  if (window == nullptr) return nullptr;
  // A window's name is its title.
  return new QAccessibleWidget(window, QAccessible::Window);
}

}  // namespace

AccessibleWindows::AccessibleWindows() { QAccessible::installFactory(&FrameOf); }

AccessibleWindows::~AccessibleWindows() { QAccessible::removeFactory(&FrameOf); }

}  // namespace runtime::qt

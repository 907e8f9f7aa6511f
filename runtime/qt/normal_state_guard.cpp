#include "runtime/qt/normal_state_guard.h"

#include <QPlatformSurfaceEvent>
#include <QWindow>

#include "runtime/qt/wayland_states.h"

namespace runtime::qt {
namespace {

constexpr Qt::WindowStates kRefused = Qt::WindowMaximized | Qt::WindowFullScreen;

void RefuseState(QWindow* window) {
  const Qt::WindowStates states = window->windowStates();
  if (!(states & kRefused) || window->minimumSize() != window->maximumSize()) return;
  // On Wayland the request is already on its way: withdrawn in the same round of requests, the
  // compositor never hands the window a maximised size, which it could not take, and for which
  // the compositor would end the connection when it keeps its own.
  WithdrawWaylandStates(window, states & kRefused);
  window->setWindowStates(states & ~kRefused);
}

}  // namespace

bool NormalStateGuard::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::PlatformSurface &&
      static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
          QPlatformSurfaceEvent::SurfaceCreated) {
    auto* window = qobject_cast<QWindow*>(watched);
    if (window != nullptr && window->isTopLevel()) {
      connect(window, &QWindow::windowStateChanged, window, [window] { RefuseState(window); });
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace runtime::qt

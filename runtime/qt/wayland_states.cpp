/*
 * Withdraws maximised or full-screen requests on Wayland by sending xdg_toplevel unset requests
 * straight onto the window's toplevel proxy, which the toolkit's native interface hands out. It
 * returns early when the platform, the interface or the proxy is missing.
 */
#include "runtime/qt/wayland_states.h"

#include <wayland-client-core.h>

#include <qpa/qplatformnativeinterface.h>
#include <QGuiApplication>
#include <QWindow>

namespace runtime::qt {
namespace {

// Request numbers of xdg_toplevel in the stable xdg-shell protocol.
constexpr uint32_t kUnsetMaximized = 10;
constexpr uint32_t kUnsetFullscreen = 12;

void Send(wl_proxy* toplevel, uint32_t request) {
  // No arguments and no new object: flags 0, at the proxy's own version.
  wl_proxy_marshal_flags(toplevel, request, nullptr, wl_proxy_get_version(toplevel), 0);
}

}  // namespace

void WithdrawWaylandStates(QWindow* window, Qt::WindowStates states) {
  if (QGuiApplication::platformName() != QLatin1String("wayland")) return;
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  if (native == nullptr) return;
  auto* toplevel = static_cast<wl_proxy*>(native->nativeResourceForWindow("xdg_toplevel", window));
  if (toplevel == nullptr) return;
  if (states & Qt::WindowMaximized) Send(toplevel, kUnsetMaximized);
  if (states & Qt::WindowFullScreen) Send(toplevel, kUnsetFullscreen);
}

}  // namespace runtime::qt

#include "runtime/qt/start_guard.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QRegularExpression>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "runtime/failure.h"
#include "runtime/qt/platform_choice.h"

namespace runtime::qt {
namespace {

// The guard whose toolkit is being made; the toolkit's message handler is a plain function.
std::atomic<ToolkitStartGuard*> current{nullptr};

void WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, data, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    data += written;
    size -= static_cast<std::size_t>(written);
  }
}

// Xlib's handler of a broken connection, which says so on stderr and ends the process: set while
// the window is made, through the library the toolkit has loaded (none is loaded off X).
using XIOErrorHandler = int (*)(void* display);
using SetXIOErrorHandler = XIOErrorHandler (*)(XIOErrorHandler handler);

SetXIOErrorHandler XlibSetter() {
  void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (xlib == nullptr) return nullptr;
  auto* set = reinterpret_cast<SetXIOErrorHandler>(dlsym(xlib, "XSetIOErrorHandler"));
  dlclose(xlib);  // still loaded by the toolkit
  return set;
}

// Whether the toolkit is on X and its connection there has broken.
bool XConnectionBroken() {
  if (qGuiApp == nullptr) return false;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  return connection != nullptr && xcb_connection_has_error(connection) != 0;
}

}  // namespace

void OpenStandardStreams() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free descriptor is `fd` itself: the ones below it are open by now.
    const int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (opened != fd && opened >= 0) {
      dup2(opened, fd);
      close(opened);
    }
  }
}

ToolkitStartGuard::ToolkitStartGuard() {
  current = this;
  active_ = true;
  previous_ = qInstallMessageHandler(&ToolkitStartGuard::Hold);
  lostLine_ = "code-extractor: " + LostDisplayMessage(CurrentPlatformEnvironment()) + "\n";
  struct sigaction lost {};
  lost.sa_handler = &ToolkitStartGuard::Lost;
  sigemptyset(&lost.sa_mask);
  lost.sa_flags = SA_RESETHAND;
  sigaction(SIGSEGV, &lost, &previousSegv_);
  sigaction(SIGBUS, &lost, &previousBus_);
  static const bool registered = std::atexit(&ToolkitStartGuard::LostAtExit) == 0;
  (void)registered;
  // What libraries write to stderr themselves (the Wayland client library does) is caught too.
  std::fflush(stderr);
  caught_ = memfd_create("code-extractor-start", MFD_CLOEXEC);
  if (caught_ >= 0) savedStderr_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  if (caught_ < 0 || savedStderr_ < 0 || dup2(caught_, STDERR_FILENO) < 0) RestoreStderr();
}

ToolkitStartGuard::~ToolkitStartGuard() { Started(); }

void ToolkitStartGuard::ToolkitMade() {
  if (toolkitMade_) return;
  // Registered again, after the toolkit's own: run before them, should it end the process.
  static const bool registered = std::atexit(&ToolkitStartGuard::LostAtExit) == 0;
  (void)registered;
  sigaction(SIGSEGV, &previousSegv_, nullptr);
  sigaction(SIGBUS, &previousBus_, nullptr);
  if (const SetXIOErrorHandler set = XlibSetter()) {
    previousXIO_ = reinterpret_cast<void*>(set([](void*) -> int {
      Lost(0);
      return 0;
    }));
  }
  if (caught_ >= 0 && savedStderr_ >= 0) {
    std::fflush(stderr);
    const off_t size = lseek(caught_, 0, SEEK_CUR);
    if (size > 0) {
      std::string text(static_cast<std::size_t>(size), '\0');
      if (pread(caught_, text.data(), text.size(), 0) == size) {
        WriteAll(savedStderr_, text.data(), text.size());
      }
    }
  }
  RestoreStderr();
  toolkitMade_ = true;
}

void ToolkitStartGuard::Started() {
  ToolkitMade();
  std::vector<HeldMessage> held;
  {
    const std::lock_guard<std::mutex> lock(heldLock_);
    if (!active_) return;
    active_ = false;
    held.swap(held_);
  }
  qInstallMessageHandler(previous_);
  current = nullptr;
  if (previousXIO_ != nullptr) {
    if (const SetXIOErrorHandler set = XlibSetter()) {
      set(reinterpret_cast<XIOErrorHandler>(previousXIO_));
    }
  }
  for (const HeldMessage& message : held) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
    if (previous_ != nullptr) previous_(message.type, context, message.text);
  }
}

void ToolkitStartGuard::RestoreStderr() {
  if (savedStderr_ >= 0) {
    std::fflush(stderr);
    dup2(savedStderr_, STDERR_FILENO);
    close(savedStderr_);
    savedStderr_ = -1;
  }
  if (caught_ >= 0) {
    close(caught_);
    caught_ = -1;
  }
}

void ToolkitStartGuard::Hold(QtMsgType type, const QMessageLogContext& context,
                             const QString& text) {
  ToolkitStartGuard* guard = current;
  if (guard == nullptr) return;
  if (type == QtFatalMsg) {
    if (!guard->toolkitMade_) guard->GiveUp();
    if (XConnectionBroken()) Lost(0);
    guard->Started();
    if (guard->previous_ != nullptr) guard->previous_(type, context, text);
    return;
  }
  {
    const std::lock_guard<std::mutex> lock(guard->heldLock_);
    if (guard->active_) {
      guard->held_.push_back({type, context.category != nullptr ? context.category : "", text});
      return;
    }
  }
  // Started meanwhile, on another thread: passed on as it comes.
  if (guard->previous_ != nullptr) guard->previous_(type, context, text);
}

// The toolkit crashed, or ended the process itself, while it started: on X, as a display that
// closed the connection part way through its handshake makes it do. Only what is safe in a signal
// handler: the line written as it was made beforehand, then the end.
void ToolkitStartGuard::Lost(int) {
  ToolkitStartGuard* guard = current;
  if (guard == nullptr) return;  // the handler was reset: the signal comes again, unhandled
  const int fd = guard->savedStderr_ >= 0 ? guard->savedStderr_ : STDERR_FILENO;
  WriteAll(fd, guard->lostLine_.data(), guard->lostLine_.size());
  _exit(static_cast<int>(kFailureExitStatus));
}

// Once the application object is made, only for an X connection that broke: the program's own
// ends (its failure report, the window closed) pass the messages on and go on.
void ToolkitStartGuard::LostAtExit() {
  ToolkitStartGuard* guard = current;
  if (guard == nullptr) return;
  if (!guard->toolkitMade_ || XConnectionBroken()) Lost(0);
  guard->Started();
}

void ToolkitStartGuard::GiveUp() {
  RestoreStderr();
  // "Could not find the Qt platform plugin "wayland" in """: a platform that is not installed.
  static const QRegularExpression notFound(
      QStringLiteral("Could not find the Qt platform plugin \"([^\"]+)\""));
  std::vector<std::string> missing;
  const std::lock_guard<std::mutex> lock(heldLock_);
  for (const HeldMessage& message : held_) {
    const QRegularExpressionMatch match = notFound.match(message.text);
    if (match.hasMatch()) missing.push_back(match.captured(1).toStdString());
  }
  FailWithoutWindow(NoDisplayMessage(CurrentPlatformEnvironment(), missing));
}

}  // namespace runtime::qt

#include "runtime/qt/start_guard.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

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

void ToolkitStartGuard::Started() {
  std::vector<HeldMessage> held;
  {
    const std::lock_guard<std::mutex> lock(heldLock_);
    if (!active_) return;
    active_ = false;
    held.swap(held_);
  }
  qInstallMessageHandler(previous_);
  current = nullptr;
  sigaction(SIGSEGV, &previousSegv_, nullptr);
  sigaction(SIGBUS, &previousBus_, nullptr);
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
  if (type == QtFatalMsg) guard->GiveUp();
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

void ToolkitStartGuard::LostAtExit() { Lost(0); }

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

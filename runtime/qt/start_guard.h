// What the process start makes sure of before and while the toolkit comes up: standard streams
// that are open, and a toolkit that cannot open a display ending the program with its own
// failure report instead of an abort or a crash.
#pragma once

#include <signal.h>

#include <QString>
#include <QtGlobal>
#include <mutex>
#include <string>
#include <vector>

namespace runtime::qt {

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed, so that no file the process
// opens later (the display connection among them) takes its place and receives what is written
// to the standard streams.
void OpenStandardStreams();

// Lives while the toolkit's application object is made, and then the window, until the event
// loop runs. Meanwhile the toolkit's messages are held, and while the application object is made
// whatever is written to stderr is caught too; once ToolkitMade() and Started() are called they
// are passed on as they came. Should the toolkit give up instead (no display to open, no platform
// it can start), they are dropped and the program ends with one line naming the displays it tried
// and the failure exit status, without the toolkit's abort. A display that closes the connection
// part way through, or while the window is made, makes the toolkit crash or end the process by
// itself: that too ends with the one line and the failure status, and no core file.
class ToolkitStartGuard {
 public:
  ToolkitStartGuard();
  ~ToolkitStartGuard();
  ToolkitStartGuard(const ToolkitStartGuard&) = delete;
  ToolkitStartGuard& operator=(const ToolkitStartGuard&) = delete;

  // The application object is made: what was written to stderr meanwhile is passed on, crashes
  // are the toolkit's own again. The messages are held on.
  void ToolkitMade();
  // The event loop runs: the messages held are passed on; the guard is done.
  void Started();

 private:
  struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
  };
  static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text);
  // On a crash or an exit while the toolkit starts: the line, the failure status.
  static void Lost(int signal);
  static void LostAtExit();
  [[noreturn]] void GiveUp();
  void RestoreStderr();

  QtMessageHandler previous_ = nullptr;
  // The toolkit may log from a thread of its own (its X event reader) while it starts.
  std::mutex heldLock_;
  std::vector<HeldMessage> held_;
  std::string lostLine_;  // made beforehand: Lost may run where nothing can be allocated
  struct sigaction previousSegv_ {};
  struct sigaction previousBus_ {};
  int savedStderr_ = -1;  // the real stderr while it is caught
  int caught_ = -1;       // where it is caught meanwhile
  bool active_ = false;
  bool toolkitMade_ = false;
  void* previousXIO_ = nullptr;  // Xlib's handler of a broken connection, while ours is set
};

}  // namespace runtime::qt

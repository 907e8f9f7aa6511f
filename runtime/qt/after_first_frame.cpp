#include "runtime/qt/after_first_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace runtime::qt {
namespace {

// Watches one window for its first paint event. The toolkit paints every widget of a frame and
// then hands the frame over in the same turn of the event loop, so work queued from the paint
// runs once the frame is out.
class FirstPaintWatch : public QObject {
 public:
  FirstPaintWatch(QWidget& window, std::function<void()> work)
      : QObject(&window), window_(window), work_(std::move(work)) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Paint) {
      window_.removeEventFilter(this);
      QTimer::singleShot(0, &window_, std::move(work_));
      deleteLater();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget& window_;
  std::function<void()> work_;
};

}  // namespace

void AfterFirstFrame(QWidget& window, std::function<void()> work) {
  new FirstPaintWatch(window, std::move(work));  // owned by the window
}

}  // namespace runtime::qt

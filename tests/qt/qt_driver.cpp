// The test driver over the Qt binding, in process on the offscreen platform.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QInputMethodEvent>
#include <QTest>
#include <algorithm>
#include <stdexcept>

#include "runtime/qt/binding.h"
#include "runtime/qt/edit_box.h"
#include "runtime/qt/text_codec.h"
#include "runtime/qt/window.h"
#include "tests/driver/driver.h"

namespace driver {
namespace {

using runtime::qt::Window;

// Each set flag adds one Qt modifier, so an all-false set gives no modifiers at all.
Qt::KeyboardModifiers ToQt(const runtime::Modifiers& m) {
  Qt::KeyboardModifiers mods;
  if (m.ctrl) mods |= Qt::ControlModifier;
  if (m.alt) mods |= Qt::AltModifier;
  if (m.shift) mods |= Qt::ShiftModifier;
  return mods;
}

class QtDriver final : public BindingDriver<runtime::qt::QtBinding> {
 public:
  using BindingDriver::BindingDriver;
  // Ends the program in the runtime first, then runs ProcessEvents so that what the ending posts,
  // deferred deletions included, is handled before the driver is gone.
  ~QtDriver() override {
    runtime().EndProgram();
    ProcessEvents();
  }

  void Click(runtime::UnitId unit) override {
    QWidget* target = widget(unit);
    // The point is the centre of the widget's own rectangle, in widget coordinates.
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    ProcessEvents();
  }

  void PressMouseAt(runtime::UnitId unit, int x, int y) override {
    // x and y are in the widget's own coordinates; a press and a release at the same point make
    // one click there.
    QTest::mousePress(widget(unit), Qt::LeftButton, {}, QPoint(x, y));
    QTest::mouseRelease(widget(unit), Qt::LeftButton, {}, QPoint(x, y));
    ProcessEvents();
  }

  void Press(Key key, runtime::Modifiers modifiers, char character) override {
    Qt::KeyboardModifiers mods = ToQt(modifiers);
    // Key_unknown is kept only for a key value that no case below matches.
    Qt::Key code = Qt::Key_unknown;
    switch (key) {
      case Key::Tab:
        // Shift+Tab is sent as Key_Backtab, with the Shift modifier still set in mods.
        code = modifiers.shift ? Qt::Key_Backtab : Qt::Key_Tab;
        break;
      case Key::Enter:
        code = Qt::Key_Return;
        break;
      case Key::Escape:
        code = Qt::Key_Escape;
        break;
      case Key::F1:
        code = Qt::Key_F1;
        break;
      case Key::F4:
        code = Qt::Key_F4;
        break;
      case Key::Left:
        code = Qt::Key_Left;
        break;
      case Key::Right:
        code = Qt::Key_Right;
        break;
      case Key::Home:
        code = Qt::Key_Home;
        break;
      case Key::End:
        code = Qt::Key_End;
        break;
      case Key::Space:
        code = Qt::Key_Space;
        break;
      case Key::KeypadDigit:
        // A keypad digit is sent as the character key with Qt's KeypadModifier added.
        mods |= Qt::KeypadModifier;
        [[fallthrough]];
      case Key::Character: {
        // Qt's letter key codes equal the uppercase ASCII codes, so a lowercase letter is raised:
        // 'v' becomes 'V', which is Key_V. Digits and other characters pass unchanged, since Key_0
        // to Key_9 equal '0' to '9'.
        const char upper =
            (character >= 'a' && character <= 'z') ? character - 'a' + 'A' : character;
        code = static_cast<Qt::Key>(upper);
        break;
      }
    }
    // Keys go to the focused widget, or to the window's own widget when nothing has focus.
    QWidget* target = keyTarget();
    QTest::keyClick(target, code, mods);
    ProcessEvents();
  }

  // ASCII as key presses; anything else as an input method commits it.
  void Type(const std::string& utf8) override {
    // The loop walks UTF-16 units, so 'a' (0x61) goes as a key click while '代' (U+4EE3) goes
    // through the input-method branch.
    for (const QChar c : QString::fromUtf8(utf8.c_str())) {
      if (c.unicode() < 0x80) {
        QTest::keyClick(keyTarget(), c.toLatin1());
      } else {
        QInputMethodEvent commit;
        // A commit string with no preedit inserts the text at the cursor as if typed.
        commit.setCommitString(QString(c));
        QCoreApplication::sendEvent(keyTarget(), &commit);
      }
    }
    ProcessEvents();
  }

  void Paste(const std::string& utf8) override {
    // The size is passed explicitly, so the text keeps any embedded NUL bytes.
    QGuiApplication::clipboard()->setText(
        QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    // The clipboard text is then pasted with Ctrl+V on whatever keyTarget() picks.
    Press(Key::Character, {.ctrl = true}, 'v');
  }

  std::size_t LongestLine() const override { return runtime::qt::EditBox::kLineLimit; }

  // Round after round until one handles nothing, as the event dispatcher tells: posted events,
  // the window system's, and the deletions asked for outside an event loop (a closed window's),
  // which only an explicit send carries out here.
  void ProcessEvents() override {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    // The deadline covers the whole loop, not each round.
    const QDeadlineTimer limit(kWaitLimit.count());
    do {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      // If rounds keep handling something once the limit has passed, this throws instead of
      // looping on.
      if (limit.hasExpired()) throw std::runtime_error("events kept coming past the wait limit");
    } while (dispatcher->processEvents(QEventLoop::AllEvents));
  }

  void AwaitNews(std::chrono::milliseconds atMost) override {
    // Sleeps min(atMost, 5 ms): 100 ms gives 5 ms and 2 ms gives 2 ms. No events are processed
    // during the sleep.
    QTest::qSleep(static_cast<int>(std::min<long long>(atMost.count(), 5)));
  }

  void SwitchAwayAndBack() override {
    // A plain top-level widget takes the activation away; it lives only for this call.
    QWidget other;
    other.setGeometry(0, 0, 50, 50);
    other.show();
    QApplication::setActiveWindow(&other);
    other.setFocus();
    if (!WaitUntil([this] { return !WindowActive(); })) {
      throw std::runtime_error("the other window did not take the activation");
    }
    // If no window is loaded, nothing is reactivated and the wait below throws.
    if (Window* n = native()) QApplication::setActiveWindow(n->Widget());
    if (!WaitUntil([this] { return WindowActive(); })) {
      throw std::runtime_error("the window did not become active again");
    }
  }

  bool WindowActive() override {
    Window* n = native();
    // Active means the loaded window's own widget is the application's active window; with no
    // loaded window it is false.
    return n != nullptr && QApplication::activeWindow() == n->Widget();
  }

  std::string ShownText(runtime::UnitId unit) override {
    // The shown text is converted to GBK bytes by the driver's codec.
    return codec_.ToGbk(control(unit).ShownText());
  }

  std::string ShownUtf8(runtime::UnitId unit) override {
    // The UTF-8 bytes are copied with their size, so embedded NUL bytes survive.
    const QByteArray utf8 = control(unit).ShownText().toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
  }

 private:
  // Null when the window is not loaded or its native window is not a Qt Window.
  Window* native() { return dynamic_cast<Window*>(inspector().LoadedNativeWindow(window_)); }
  runtime::qt::TextCodec codec_;
  runtime::qt::ControlBase& control(runtime::UnitId unit) {
    // Throws logic_error when the unit has no loaded control or that control is not a Qt
    // ControlBase.
    auto* c = dynamic_cast<runtime::qt::ControlBase*>(inspector().LoadedControl(window_, unit));
    if (c == nullptr) throw std::logic_error("no such control");
    return *c;
  }
  QWidget* widget(runtime::UnitId unit) {
    // Same check as control(), but the result is needed as a QWidget for QTest input.
    auto* w = dynamic_cast<QWidget*>(inspector().LoadedControl(window_, unit));
    if (w == nullptr) throw std::logic_error("no such control");
    return w;
  }
  QWidget* keyTarget() {
    if (QWidget* focus = QApplication::focusWidget()) return focus;
    Window* n = native();
    if (n == nullptr) throw std::logic_error("no window");
    return n->Widget();
  }
};

}  // namespace

std::unique_ptr<Driver> Driver::Create(const runtime::ApplicationDescription& description) {
  return std::make_unique<QtDriver>(description);
}

}  // namespace driver

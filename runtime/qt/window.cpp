#include "runtime/qt/window.h"

#include <QGuiApplication>
#include <QScreen>

#include "runtime/qt/button.h"
#include "runtime/qt/colours.h"
#include "runtime/qt/edit_box.h"
#include "runtime/qt/keys.h"
#include "runtime/windows_frame.h"

namespace runtime::qt {
namespace {

// The controls this binding makes: a kind's control is its class, in a file of its own, and a
// row here.
constexpr ControlMaker<ControlFactory> kControlMakers[] = {
    {Kind::EditBox, &MakeControlOf<EditBox>},
    {Kind::Button, &MakeControlOf<Button>},
};

// The frame and caption buttons the window's settings ask for.
Qt::WindowFlags FlagsFor(const WindowSettings& settings) {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
  if (settings.border == WindowBorder::None) return flags | Qt::FramelessWindowHint;
  if (*settings.title != '\0' || settings.controlBox) flags |= Qt::WindowTitleHint;
  if (settings.controlBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (settings.minButton) flags |= Qt::WindowMinimizeButtonHint;
  if (settings.maxButton) flags |= Qt::WindowMaximizeButtonHint;
  if (HasToolWindowCaption(settings.border)) flags |= Qt::Tool;
  if (settings.alwaysOnTop) flags |= Qt::WindowStaysOnTopHint;
  return flags;
}

}  // namespace

WindowWidget::WindowWidget(Host& host, WindowId window) : host_(host), window_(window) {
  setAttribute(Qt::WA_DeleteOnClose);
}

void WindowWidget::SetPlace(StartPosition start, Point stored, Size client) {
  start_ = start;
  stored_ = stored;
  client_ = client;
  setFixedSize(client.width, client.height);
  Place();
}

Insets WindowWidget::Frame() const {
  if (!isVisible()) return {};
  const QRect frame = frameGeometry();
  const QRect client = geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

void WindowWidget::Place() {
  placedFor_ = Frame();
  const QRect monitor = QGuiApplication::primaryScreen()->geometry();
  const Point origin =
      WindowOrigin(start_, stored_, {monitor.x(), monitor.y(), monitor.width(), monitor.height()},
                   Around(client_, placedFor_));
  // A top-level widget's position is that of its frame.
  move(origin.x, origin.y);
}

void WindowWidget::FollowFrame() {
  // Once only: a frame that goes and comes back later (a full-screen request refused) leaves
  // the window where the window manager keeps it.
  if (placedFor_ != Insets{} || !isVisible() || Frame() == Insets{}) return;
  Place();
}

void WindowWidget::KeepSize() {
  if (sizeRestoreQueued_ || size() == QSize(client_.width, client_.height)) return;
  // Resized back once the toolkit has taken the new size in: within its own resize handling
  // the request would be overtaken by the size it is taking.
  sizeRestoreQueued_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        sizeRestoreQueued_ = false;
        resize(client_.width, client_.height);
      },
      Qt::QueuedConnection);
}

bool WindowWidget::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      if (HandleKey(*static_cast<QKeyEvent*>(event))) return true;
      break;
    case QEvent::Resize:
      KeepSize();
      FollowFrame();
      break;
    case QEvent::Move:
    case QEvent::Show:
      FollowFrame();
      break;
    default:
      break;
  }
  return QWidget::event(event);
}

// Every key press aimed at a control passes through the window first.
bool WindowWidget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  const auto& key = *static_cast<QKeyEvent*>(event);
  if (HandleKey(key)) return true;
  // Alt with a character is a command key for the window, never typed text.
  const Qt::KeyboardModifiers mods = key.modifiers();
  return mods.testFlag(Qt::AltModifier) && !mods.testFlag(Qt::ControlModifier) &&
         !key.text().isEmpty() && dynamic_cast<EditBox*>(watched) != nullptr;
}

bool WindowWidget::HandleKey(const QKeyEvent& key) {
  return host_.HandleKey(window_, TranslateKey(key));
}

void WindowWidget::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange) {
    if (isActiveWindow()) {
      host_.WindowActivated(window_);
    } else {
      host_.WindowDeactivated(window_);
    }
  }
  QWidget::changeEvent(event);
}

Window::Window(const RegisteredWindow& window, Host& host, TextCodec& codec, const QIcon& icon,
               const QFont& font)
    : host_(host), codec_(codec), id_(window.id), widget_(new WindowWidget(host, window.id)) {
  const WindowSettings& settings = window.settings();
  const UnitDescription& d = *window.windowUnit().description;
  widget_->setWindowFlags(FlagsFor(settings));
  widget_->setWindowTitle(codec_.FromGbk(settings.title));
  widget_->setWindowIcon(icon);
  widget_->setFont(font);
  QPalette palette = widget_->palette();
  palette.setColor(QPalette::Window, ToQColor(settings.backColour, palette));
  widget_->setPalette(palette);
  widget_->setAutoFillBackground(true);
  widget_->setEnabled(!d.disabled);
  // The client area is the one the Windows program has inside its frame; the desktop's own
  // frame goes around it.
  widget_->SetPlace(settings.startPosition, {d.geometry.left, d.geometry.top},
                    windows_styles::WindowsClientSize(settings, d.geometry, d.disabled));
  // A widget reports its end before the guarded pointer to it clears itself.
  gone_ = QObject::connect(widget_, &QObject::destroyed, [this] {
    widget_ = nullptr;
    host_.NativeWindowDestroyed(id_);  // the runtime lets go of this object here
  });
}

Window::~Window() {
  QObject::disconnect(gone_);
  delete widget_;  // null once the user closed it
}

Result<NativeControl*> Window::MakeControl(const RegisteredUnit& unit, NativeControl* parent) {
  QWidget* parentWidget = parent != nullptr ? dynamic_cast<QWidget*>(parent) : widget_.data();
  return MakeControlOfKind<ControlFactory>(kControlMakers, unit.kind(), parentWidget,
                                           ControlContext{host_, id_, codec_, *widget_}, unit);
}

void Window::Show() {
  if (widget_ == nullptr) return;
  widget_->show();
  widget_->raise();
  widget_->activateWindow();
}

NativeControl* Window::FocusedControl() const {
  return widget_ != nullptr ? dynamic_cast<NativeControl*>(widget_->focusWidget()) : nullptr;
}

void Window::RequestClose() {
  if (widget_ != nullptr) widget_->close();
}

}  // namespace runtime::qt

/*
 * Holds the top-level widget for a runtime window, and QtNativeWindow, which owns it and maps
 * units to their controls. Key presses, whether sent to the widget or filtered from watched
 * children, go to the runtime first. Activation changes and the widget's destruction are reported
 * too. setPlace fixes the outer size; once a window manager frame appears, correctFrameOnce
 * shrinks the client area so that frame plus client keep that size and origin.
 */
#include "runtime/qt/main_window_widget.h"

#include <QKeyEvent>

#include "runtime/qt/edit_box_widget.h"
#include "runtime/qt/key_translation.h"
#include "runtime/runtime.h"

namespace runtime::qt {

MainWindowWidget::MainWindowWidget(Runtime& runtime, WindowId window)
    : runtime_(runtime), window_(window) {
  // Closing deletes the widget, which runs the destructor below.
  setAttribute(Qt::WA_DeleteOnClose);
}

MainWindowWidget::~MainWindowWidget() {
  // exchange clears owner_ so the report is made at most once. With no owner, nothing is reported.
  if (QtNativeWindow* owner = std::exchange(owner_, nullptr)) {
    owner->widgetGone();
    runtime_.NativeWindowDestroyed(window_);
  }
}

void MainWindowWidget::setPlace(Point origin, int width, int height) {
  origin_ = origin;
  outerWidth_ = width;
  outerHeight_ = height;
  // Until a window manager adds a frame, the window itself is the outer rectangle.
  setFixedSize(width, height);
  move(origin.x, origin.y);
}

// This runs once, only when the window is visible and a frame actually adds size. For example, an
// outer size of 400x300 with a frame adding 8 across and 30 down gives a 392x270 client, moved
// back to the origin.
void MainWindowWidget::correctFrameOnce() {
  if (frameCorrected_ || !isVisible()) return;
  const QRect frame = frameGeometry();
  const QRect client = geometry();
  if (frame.size() == client.size()) return;
  frameCorrected_ = true;
  setFixedSize(outerWidth_ - (frame.width() - client.width()),
               outerHeight_ - (frame.height() - client.height()));
  move(origin_.x, origin_.y);
}

bool MainWindowWidget::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      // A key the runtime handles is consumed; any other key goes on to the base handler.
      if (runtime_.HandleKey(window_, TranslateKey(*static_cast<QKeyEvent*>(event)))) return true;
      break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
      correctFrameOnce();
      break;
    default:
      break;
  }
  return QWidget::event(event);
}

bool MainWindowWidget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  const auto& key = *static_cast<QKeyEvent*>(event);
  // Returning true stops the key from reaching the watched child.
  if (runtime_.HandleKey(window_, TranslateKey(key))) return true;
  // Alt with a character is a command key for the window, never typed text.
  const Qt::KeyboardModifiers mods = key.modifiers();
  // For example, Alt+F in an edit box is swallowed when the runtime does not take it, so no "f" is
  // typed.
  return mods.testFlag(Qt::AltModifier) && !mods.testFlag(Qt::ControlModifier) &&
         !key.text().isEmpty() && dynamic_cast<EditBoxWidget*>(watched) != nullptr;
}

void MainWindowWidget::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange) {
    if (isActiveWindow()) {
      runtime_.WindowActivated(window_);
    } else {
      runtime_.WindowDeactivated(window_);
    }
  }
  QWidget::changeEvent(event);
}

QtNativeWindow::~QtNativeWindow() {
  // exchange clears widget_ before deletion.
  if (MainWindowWidget* widget = std::exchange(widget_, nullptr)) {
    widget->detach();
    delete widget;
  }
}

void QtNativeWindow::addControl(UnitId unit, QWidget* control, EditBoxWidget* editBox) {
  // Adding a unit again replaces its earlier control.
  controls_[unit] = control;
  if (editBox != nullptr) editBoxes_[unit] = editBox;
}

void QtNativeWindow::Show() {
  if (widget_ == nullptr) return;
  widget_->show();
  widget_->raise();
  widget_->activateWindow();
}

void QtNativeWindow::FocusControl(UnitId unit) {
  if (QWidget* target = control(unit)) target->setFocus(Qt::OtherFocusReason);
}

std::optional<UnitId> QtNativeWindow::FocusedControl() const {
  if (widget_ == nullptr) return std::nullopt;
  return unitOf(widget_->focusWidget());
}

void QtNativeWindow::RequestClose() {
  if (widget_ != nullptr) widget_->close();
}

NativeEditBox* QtNativeWindow::EditBox(UnitId unit) {
  const auto it = editBoxes_.find(unit);
  // Once the widget is gone, no edit box is returned, even though the map still holds entries.
  return widget_ != nullptr && it != editBoxes_.end() ? it->second : nullptr;
}

QWidget* QtNativeWindow::control(UnitId unit) const {
  const auto it = controls_.find(unit);
  return widget_ != nullptr && it != controls_.end() ? it->second : nullptr;
}

std::optional<UnitId> QtNativeWindow::unitOf(const QWidget* widget) const {
  // A focus widget that is not a registered control, or no focus widget at all, gives no unit.
  if (widget == nullptr) return std::nullopt;
  for (const auto& [unit, control] : controls_) {
    if (control == widget) return unit;
  }
  return std::nullopt;
}

}  // namespace runtime::qt

// What every control of a runtime window shares, whichever toolkit widget it is built on: its
// unit; its place, size, enabled state and focus policy from the description and its kind's row
// (a kind that takes no focus takes none natively either), hidden until the core shows it; its
// key presses passing the window first; its place among its siblings; the focus the core gives
// it; and each of its focus changes reported to the runtime once.
#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

#include "runtime/binding.h"
#include "runtime/qt/text_codec.h"

namespace runtime::qt {

// What a window hands each control it makes.
struct ControlContext {
  Host& host;
  WindowId window;
  TextCodec& codec;
  QObject& keyFilter;  // sees every key press aimed at the control before the control does
};

// What every control gives whichever widget it is built on.
class ControlBase : public NativeControl {
 public:
  // The text the control shows: an edit box's text, a button's caption.
  virtual QString ShownText() const = 0;
};

template <typename Widget>
class Control : public Widget, public ControlBase {
 public:
  UnitId Unit() const override { return unit_; }

  void PlaceBelow(NativeControl* above) override {
    if (auto* sibling = dynamic_cast<QWidget*>(above)) {
      this->stackUnder(sibling);
    } else {
      this->raise();
    }
  }

  void Show() override { this->show(); }

  // A move by the keyboard marks the window as one whose focus the keyboard moves, so that the
  // style draws the focus mark (a button's focus frame), as it does after the toolkit's own Tab.
  void TakeFocus(FocusCause cause) override {
    if (cause == FocusCause::Keyboard) {
      this->window()->setAttribute(Qt::WA_KeyboardFocusChange);
      this->setFocus(Qt::TabFocusReason);
    } else {
      this->setFocus(Qt::OtherFocusReason);
    }
  }

 protected:
  Control(QWidget* parent, const ControlContext& context, const RegisteredUnit& unit)
      : Widget(parent), host_(context.host), window_(context.window), unit_(unit.id()) {
    // The control takes the window's font, the default GUI font, from its parent: setting it on
    // each again would cost a font change apiece.
    const UnitDescription& u = *unit.description;
    this->setGeometry(u.geometry.left, u.geometry.top, u.geometry.width, u.geometry.height);
    this->setEnabled(!u.disabled);
    // A kind that takes no focus (its row says so) takes none from a click either.
    this->setFocusPolicy(!TakesFocus(u.kind) ? Qt::NoFocus
                         : u.tabStop         ? Qt::StrongFocus
                                             : Qt::ClickFocus);
    this->setVisible(false);
    this->installEventFilter(&context.keyFilter);
  }

  // The kind's own focus handling (its focusInEvent and focusOutEvent) runs first.
  bool event(QEvent* event) override {
    const bool handled = Widget::event(event);
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
      host_.ControlFocusChanged(window_, unit_, type == QEvent::FocusIn);
    }
    return handled;
  }

  Host& host_;
  const WindowId window_;

 private:
  const UnitId unit_;
};

// Makes the unit's control as a child of `parent`, which owns it: a row of the window's table of
// the controls the binding makes.
using ControlFactory = Result<NativeControl*> (*)(QWidget* parent, const ControlContext& context,
                                                  const RegisteredUnit& unit);

// The factory of a control class.
template <typename ControlClass>
Result<NativeControl*> MakeControlOf(QWidget* parent, const ControlContext& context,
                                     const RegisteredUnit& unit) {
  return new ControlClass(parent, context, unit);
}

}  // namespace runtime::qt

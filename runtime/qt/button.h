// A push button of the Button kind on the toolkit's push button: its caption wraps within its
// width, between CJK characters too, placed by the button's alignment settings; its clicks and
// focus changes reach the runtime.
#pragma once

#include <QPushButton>

#include "runtime/binding.h"
#include "runtime/qt/focus.h"
#include "runtime/qt/stacking.h"
#include "runtime/qt/text_codec.h"

namespace runtime::qt {

class Button final : public QPushButton, public NativeControl {
 public:
  Button(QWidget* parent, Host& host, WindowId window, const RegisteredUnit& unit,
         TextCodec& codec);

  UnitId Unit() const override { return unit_; }
  void PlaceBelow(NativeControl* above) override { PlaceWidgetBelow(*this, above); }
  void Show() override { show(); }
  void TakeFocus(FocusCause cause) override { GiveWidgetFocus(*this, cause); }
  // A button has no context menu.
  void OpenContextMenu() override {}

  const QString& Caption() const { return caption_; }
  // Where the caption is drawn and how it is laid out there.
  QRect CaptionArea() const;
  int CaptionFlags() const { return flags_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  Host& host_;
  WindowId window_;
  UnitId unit_;
  QString caption_;
  int flags_ = 0;
};

}  // namespace runtime::qt

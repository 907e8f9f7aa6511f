// A push button of the Button kind on the toolkit's push button: its caption wraps within its
// width, between CJK characters too, placed by the button's alignment settings; its clicks reach
// the runtime as the button's Click event.
#pragma once

#include <QPushButton>

#include "runtime/binding.h"
#include "runtime/qt/control.h"

namespace runtime::qt {

class Button final : public Control<QPushButton> {
 public:
  Button(QWidget* parent, const ControlContext& context, const RegisteredUnit& unit);

  // A button has no context menu.
  void OpenContextMenu() override {}

  const QString& Caption() const { return caption_; }
  QString ShownText() const override { return caption_; }
  // Where the caption is drawn and how it is laid out there.
  QRect CaptionArea() const;
  int CaptionFlags() const { return flags_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  int flags_ = 0;
};

}  // namespace runtime::qt

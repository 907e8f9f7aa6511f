// A push button of the Button kind whose caption wraps within its width, between CJK
// characters too, and is placed by the button's alignment settings.
#pragma once

#include <QPushButton>

#include "runtime/description.h"
#include "runtime/ids.h"

namespace runtime {
class Runtime;
}

namespace runtime::qt {

class WrapButton final : public QPushButton {
 public:
  WrapButton(QWidget* parent, Runtime& runtime, WindowId window, UnitId unit,
             const ButtonSettings& settings);

  const QString& caption() const { return caption_; }
  // Where the caption is drawn and how it is laid out there.
  QRect captionArea() const;
  int captionFlags() const { return flags_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  Runtime& runtime_;
  WindowId window_;
  UnitId unit_;
  QString caption_;
  int flags_ = 0;
};

}  // namespace runtime::qt

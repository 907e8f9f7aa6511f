// A push button of the Button kind on the page's button element: its caption wraps within the
// button's width, between CJK characters too, placed by the button's alignment settings; its
// clicks reach the runtime as the button's Click event. Enter does not click it, as on the
// other systems; Space does.
#pragma once

#include <string>

#include "runtime/web/control.h"

namespace runtime::web {

class Button final : public Control {
 public:
  Button(Window& owner, const RegisteredUnit& unit, int parent);

  // The caption as the page shows it.
  std::u16string Caption() const;
  std::u16string ShownText() const override { return Caption(); }
  // The button has been clicked, by the mouse or by Space.
  void Clicked();
};

}  // namespace runtime::web

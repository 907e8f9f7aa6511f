// What every control of a runtime window shares: its element on the page, placed at the unit's
// rectangle inside its parent, hidden until shown, with its focus changes reported.
#pragma once

#include <memory>
#include <string>

#include "runtime/binding.h"
#include "runtime/web/markup.h"

namespace runtime::web {

class Window;

class Control : public NativeControl {
 public:
  Control(Window& owner, const RegisteredUnit& unit);
  // Removes the element and its listeners.
  ~Control() override;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  int Element() const { return element_; }

  UnitId Unit() const override { return unit_; }
  void PlaceBelow(NativeControl* above) override;
  void Show() override;
  // The browser shows the focus ring where the keyboard was used last, so a keyboard move shows
  // it without being told.
  void TakeFocus(FocusCause cause) override;
  // A page cannot open the browser's context menu: Shift+F10 and the menu key reach the browser,
  // which opens its own in a box; elsewhere the page keeps it out.
  void OpenContextMenu() override {}

  // The element has gained or lost the keyboard focus.
  void FocusChanged(bool gained);
  // The text the control shows, as the page holds it: an edit box's text, a button's caption.
  virtual std::u16string ShownText() const = 0;

 protected:
  // Takes the control's element from its markup (the page's own, or a new one put into
  // `parent`, an element, hidden) and listens for its focus changes; a kind that takes no focus
  // (its row says so) takes none from a press either. Gives the element.
  int Adopt(const ElementMarkup& markup, int parent, const UnitDescription& unit);

  Host& host_;
  const WindowId window_;

 private:
  UnitId unit_;
  int element_ = 0;
};

// Makes the unit's control and its element, a child of the element `parent`: a row of the
// window's table of the controls the binding makes.
using ControlFactory = Result<std::unique_ptr<Control>> (*)(Window& owner,
                                                            const RegisteredUnit& unit, int parent);

// The factory of a control class, which makes its element as it is made.
template <typename ControlClass>
Result<std::unique_ptr<Control>> MakeControlOf(Window& owner, const RegisteredUnit& unit,
                                               int parent) {
  return std::unique_ptr<Control>(std::make_unique<ControlClass>(owner, unit, parent));
}

}  // namespace runtime::web

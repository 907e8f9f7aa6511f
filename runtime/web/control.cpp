/*
 * Holds what every web control shares: the host, the window and unit ids, and the handle of its
 * element. A subclass's constructor calls Adopt to make or take over the element; until then the
 * handle is 0. Focus and blur listeners carry this object's pointer back through the exported
 * function to FocusChanged, which forwards to the host.
 */
#include "runtime/web/control.h"

#include <emscripten.h>

#include "runtime/web/elements.h"
#include "runtime/web/window.h"

extern "C" {

EMSCRIPTEN_KEEPALIVE void code_extractor_control_focus(runtime::web::Control* control, int gained) {
  control->FocusChanged(gained != 0);
}

}  // extern "C"

namespace runtime::web {
namespace {

// clang-format off
EM_JS(void, ListenToElement, (int handle, int parent, Control* control, int takesFocus), {
  const element = Module.dom.get(handle);
  if (!takesFocus) {
    /* A press leaves the focus where it is, as on a window: the browser would move it away. */
    Module.dom.listen(handle, element, "mousedown", function(event) { event.preventDefault(); },
                      false);
  }
  for (const type of ["focus", "blur"]) {
    Module.dom.listen(handle, element, type, function() {
      Module.dom.call(function() { _code_extractor_control_focus(control, type === "focus" ? 1 : 0); });
    }, false);
  }
  if (!Module.dom.taken(handle)) Module.dom.get(parent).appendChild(element);
});
// clang-format on

}  // namespace

Control::Control(Window& owner, const RegisteredUnit& unit)
    : host_(owner.host()), window_(owner.Id()), unit_(unit.id()) {}

Control::~Control() {
  // Handle 0 means Adopt never ran; removal also detaches the element's listeners, so none call
  // into this freed object.
  if (element_ != 0) elements::Remove(element_);
}

int Control::Adopt(const ElementMarkup& markup, int parent, const UnitDescription& unit) {
  element_ = elements::Make(markup, parent);
  ListenToElement(element_, parent, this, TakesFocus(unit.kind) ? 1 : 0);
  return element_;
}

void Control::PlaceBelow(NativeControl* above) {
  const auto* sibling = dynamic_cast<const Control*>(above);
  // Anything that is not a web control gives 0, which moves the element to the end of its parent.
  elements::PlaceBelow(element_, sibling != nullptr ? sibling->Element() : 0);
}

void Control::Show() { elements::Show(element_); }

void Control::TakeFocus(FocusCause) { elements::Focus(element_); }

void Control::FocusChanged(bool gained) { host_.ControlFocusChanged(window_, unit_, gained); }

}  // namespace runtime::web

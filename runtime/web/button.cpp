/*
 * Builds a Button-kind push button from its markup and turns the browser's events on it into
 * runtime calls. The constructor adopts the element, then passes this object's pointer to the
 * listeners, so a click comes back through the exported function to Clicked and reaches the host
 * as the unit's Click event.
 */
#include "runtime/web/button.h"

#include <emscripten.h>

#include "runtime/web/button_markup.h"
#include "runtime/web/window.h"

extern "C" {

EMSCRIPTEN_KEEPALIVE void code_extractor_button_click(runtime::web::Button* button) {
  button->Clicked();
}

}  // extern "C"

namespace runtime::web {
namespace {

// clang-format off
EM_JS(void, ListenToButton, (int handle, Button* control), {
  const button = Module.dom.get(handle);
  Module.dom.listen(handle, button, "click", function() {
    Module.dom.call(function() { _code_extractor_button_click(control); });
  }, false);
  Module.dom.listen(handle, button, "keydown", function(event) {
    // Key code 13 is Enter; cancelling its default keeps Enter from clicking the button.
    if (event.keyCode === 13) event.preventDefault();
  }, false);
  /* A press gives the button the focus on every system, as a click does on Windows. */
  Module.dom.listen(handle, button, "mousedown", function(event) {
    if (event.button === 0) button.focus();
  }, false);
});

EM_JS(int, CaptionLength, (int handle), { return Module.dom.get(handle).textContent.length; });
EM_JS(void, CopyCaption, (int handle, char16_t* out), {
  Module.dom.copy(Module.dom.get(handle).textContent, out);
});
// clang-format on

}  // namespace

Button::Button(Window& owner, const RegisteredUnit& unit, int parent) : Control(owner, unit) {
  ListenToButton(Adopt(ButtonMarkup(owner.Id(), unit, owner.Codec()), parent, *unit.description),
                 this);
}

std::u16string Button::Caption() const {
  // Sized in UTF-16 code units, the count CopyCaption writes.
  std::u16string caption(static_cast<std::size_t>(CaptionLength(Element())), u'\0');
  CopyCaption(Element(), caption.data());
  return caption;
}

void Button::Clicked() { host_.DeliverEvent(window_, Unit(), event::kClick); }

}  // namespace runtime::web

#include "runtime/web/button.h"

#include <emscripten.h>

#include "runtime/web/window.h"

extern "C" {

EMSCRIPTEN_KEEPALIVE void code_extractor_button_click(runtime::web::Button* button) {
  button->Clicked();
}

}  // extern "C"

namespace runtime::web {
namespace {

// clang-format off
EM_JS(int, MakeButton, (Button* control, const char16_t* caption, int captionLength,
                        int across, int down), {
  const button = document.createElement("button");
  button.type = "button";
  button.textContent = Module.dom.text(caption, captionLength);
  const places = ["flex-start", "center", "flex-end"];
  const style = button.style;
  style.display = "flex";
  style.justifyContent = places[across] || "center";
  style.alignItems = places[down] || "center";
  style.textAlign = ["left", "center", "right"][across] || "center";
  style.whiteSpace = "normal";
  style.overflowWrap = "anywhere";
  style.padding = "0";
  const handle = Module.dom.add(button);
  Module.dom.listen(handle, button, "click", function() {
    Module.dom.call(function() { _code_extractor_button_click(control); });
  }, false);
  Module.dom.listen(handle, button, "keydown", function(event) {
    if (event.keyCode === 13) event.preventDefault();
  }, false);
  /* A press gives the button the focus on every system, as a click does on Windows. */
  Module.dom.listen(handle, button, "mousedown", function(event) {
    if (event.button === 0) button.focus();
  }, false);
  return handle;
});

EM_JS(int, CaptionLength, (int handle), { return Module.dom.get(handle).textContent.length; });
EM_JS(void, CopyCaption, (int handle, char16_t* out), {
  Module.dom.copy(Module.dom.get(handle).textContent, out);
});
// clang-format on

}  // namespace

Button::Button(Window& owner, const RegisteredUnit& unit, int parent) : Control(owner, unit) {
  const ButtonSettings& settings = unit.button();
  const std::u16string caption = owner.Codec().FromGbk(settings.caption);
  Adopt(MakeButton(this, caption.data(), static_cast<int>(caption.size()),
                   settings.horizontalAlignment, settings.verticalAlignment),
        parent, *unit.description);
}

std::u16string Button::Caption() const {
  std::u16string caption(static_cast<std::size_t>(CaptionLength(Element())), u'\0');
  CopyCaption(Element(), caption.data());
  return caption;
}

void Button::Clicked() { owner_.Reporter().DeliverEvent(owner_.Id(), Unit(), event::kClick); }

}  // namespace runtime::web

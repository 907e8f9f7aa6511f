#include "runtime/web/button.h"

#include <emscripten.h>

#include "runtime/web/alignment.h"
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
                        const char* across, const char* down, const char* textAlign), {
  const button = document.createElement("button");
  button.type = "button";
  button.textContent = Module.dom.text(caption, captionLength);
  const style = button.style;
  style.display = "flex";
  style.justifyContent = UTF8ToString(across);
  style.alignItems = UTF8ToString(down);
  style.textAlign = UTF8ToString(textAlign);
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

// The caption's place along one of the button's axes as the flexible box's alignment, from the
// axis's setting and its codes for the start and the end: any other code centres it.
template <typename Alignment>
const char* FlexPlace(Alignment alignment, Alignment start, Alignment end) {
  if (alignment == start) return "flex-start";
  if (alignment == end) return "flex-end";
  return "center";
}

}  // namespace

Button::Button(Window& owner, const RegisteredUnit& unit, int parent) : Control(owner, unit) {
  const auto& settings = unit.settings<ButtonSettings>();
  const std::u16string caption = owner.Codec().FromGbk(settings.caption);
  Adopt(MakeButton(this, caption.data(), static_cast<int>(caption.size()),
                   FlexPlace(settings.horizontalAlignment, HorizontalAlignment::Left,
                             HorizontalAlignment::Right),
                   FlexPlace(settings.verticalAlignment, VerticalAlignment::Top,
                             VerticalAlignment::Bottom),
                   TextAlign(settings.horizontalAlignment, "center")),
        parent, *unit.description);
}

std::u16string Button::Caption() const {
  std::u16string caption(static_cast<std::size_t>(CaptionLength(Element())), u'\0');
  CopyCaption(Element(), caption.data());
  return caption;
}

void Button::Clicked() { host_.DeliverEvent(window_, Unit(), event::kClick); }

}  // namespace runtime::web

#include "runtime/web/edit_box.h"

#include <emscripten.h>

#include "runtime/web/edit_box_markup.h"
#include "runtime/web/window.h"

extern "C" {

EMSCRIPTEN_KEEPALIVE void code_extractor_edit_box_input(runtime::web::EditBox* box) {
  box->Edited();
}

EMSCRIPTEN_KEEPALIVE int code_extractor_edit_box_in_band(const runtime::web::EditBox* box, int y) {
  return box->InBand(y) ? 1 : 0;
}

}  // extern "C"

namespace runtime::web {
namespace {

// clang-format off
// A new box starts with the settings' selection. A box of the page that the user has typed into
// before the program took it over keeps its text, caret and selection, and reports the edit once
// the program runs; one that has the focus keeps its caret and selection.
EM_JS(void, StartInput, (int handle, EditBox* box, int selectionStart, int selectionEnd), {
  const input = Module.dom.get(handle);
  if (input.value !== input.defaultValue) {
    Module.dom.post(handle, function() { _code_extractor_edit_box_input(box); });
  } else if (document.activeElement !== input && (input.selectionStart !== selectionStart ||
                                                  input.selectionEnd !== selectionEnd)) {
    input.setSelectionRange(selectionStart, selectionEnd);
  }
});

// Listens for the user's edits, and keeps the bands around the text line as border: a press
// there gives the box the focus but leaves its caret and selection as they were, and the pointer
// is an arrow over them.
EM_JS(void, ListenToInput, (int handle, EditBox* box), {
  const input = Module.dom.get(handle);
  const inBand = function(event) {
    const shown = input.getBoundingClientRect();
    /* The window may be shown scaled down (a narrow view): back to the box's own pixels. */
    const scale = shown.height > 0 ? input.offsetHeight / shown.height : 1;
    const y = (event.clientY - shown.top) * scale;
    return Module.dom.call(function() { return _code_extractor_edit_box_in_band(box, y); });
  };
  Module.dom.listen(handle, input, "input", function() {
    Module.dom.call(function() { _code_extractor_edit_box_input(box); });
  }, false);
  Module.dom.listen(handle, input, "mousedown", function(event) {
    if (!inBand(event)) return;
    event.preventDefault();
    if (document.activeElement !== input) input.focus({preventScroll: true});
  }, false);
  Module.dom.listen(handle, input, "mousemove", function(event) {
    if (event.buttons === 0) input.style.cursor = inBand(event) ? "default" : "";
  }, false);
});

// The box's inside (within its edge) and the height of "W" in its font, in pixels. Measuring
// lays the page out, so it waits for the first press or pointer over the box.
EM_JS(void, MeasureInput, (int handle, int* inside, int* lineHeight), {
  const input = Module.dom.get(handle);
  const style = getComputedStyle(input);
  const left = parseFloat(style.borderLeftWidth) || 0;
  const top = parseFloat(style.borderTopWidth) || 0;
  const right = input.offsetWidth - (parseFloat(style.borderRightWidth) || 0);
  const bottom = input.offsetHeight - (parseFloat(style.borderBottomWidth) || 0);
  HEAP32.set([Math.round(left), Math.round(top), Math.round(right), Math.round(bottom)],
             inside >> 2);
  const probe = document.createElement("span");
  probe.style.cssText = "position:absolute;visibility:hidden;white-space:pre;line-height:normal";
  probe.style.font = style.font;
  probe.textContent = "W";
  input.parentNode.appendChild(probe);
  HEAP32[lineHeight >> 2] = Math.round(probe.getBoundingClientRect().height);
  probe.remove();
});

EM_JS(void, ReplaceValue, (int handle, const char16_t* text, int length), {
  const input = Module.dom.get(handle);
  input.value = Module.dom.text(text, length);
  input.setSelectionRange(0, 0);
  input.scrollLeft = 0;
});

EM_JS(int, ValueLength, (int handle), { return Module.dom.get(handle).value.length; });
EM_JS(void, CopyValue, (int handle, char16_t* out), {
  Module.dom.copy(Module.dom.get(handle).value, out);
});
EM_JS(void, SelectValue, (int handle), {
  const input = Module.dom.get(handle);
  input.setSelectionRange(0, input.value.length, "forward");
});

EM_JS(void, ReadSelection, (int handle, int* startAndEnd), {
  const input = Module.dom.get(handle);
  HEAP32[startAndEnd >> 2] = input.selectionStart;
  HEAP32[(startAndEnd >> 2) + 1] = input.selectionEnd;
});
// clang-format on

}  // namespace

EditBox::EditBox(Window& owner, const RegisteredUnit& unit, int parent)
    : Control(owner, unit), owner_(owner), codec_(owner.Codec()) {
  const auto& settings = unit.settings<EditBoxSettings>();
  const int element = Adopt(EditBoxMarkup(owner.Id(), unit, codec_), parent, *unit.description);
  StartInput(element, this, settings.selStart, settings.selStart + settings.selLength);
  ListenToInput(element, this);
}

Rect EditBox::TextArea() const {
  if (!textArea_) {
    int inside[4] = {};
    int lineHeight = 0;
    MeasureInput(Element(), inside, &lineHeight);
    textArea_ = OneLineTextArea({inside[0], inside[1], inside[2], inside[3]}, lineHeight);
  }
  return *textArea_;
}

bool EditBox::InBand(int y) const {
  const Rect line = TextArea();
  return y < line.top || y >= line.bottom;
}

Result<void> EditBox::WriteContent(std::string_view gbk) {
  const std::u16string text = codec_.FromGbk(gbk);
  if (Result<void> fits = CheckLength(text.size()); !fits) return fits;
  // Setting the value raises no input event: the write's one report follows.
  ReplaceValue(Element(), text.data(), static_cast<int>(text.size()));
  owner_.Announce(text);
  host_.EditBoxChanged(window_, Unit(), false);
  return {};
}

std::u16string EditBox::Value() const {
  std::u16string value(static_cast<std::size_t>(ValueLength(Element())), u'\0');
  CopyValue(Element(), value.data());
  return value;
}

std::string EditBox::Text() const { return codec_.ToGbk(Value()); }

Selection EditBox::CurrentSelection() const {
  int startAndEnd[2] = {};
  ReadSelection(Element(), startAndEnd);
  return {startAndEnd[0], startAndEnd[1] - startAndEnd[0]};
}

void EditBox::SelectAll() { SelectValue(Element()); }

void EditBox::Edited() { host_.EditBoxChanged(window_, Unit(), true); }

}  // namespace runtime::web

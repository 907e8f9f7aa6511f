/*
 * Writes an edit box's input element and its style rule from the unit's settings, with GBK text
 * converted and escaped for attributes. The markup carries the input type, read-only state,
 * starting value, typing limit, accessible name, disabled state and tab order; the rule places the
 * box and sets its colours and alignment.
 */
#include "runtime/web/edit_box_markup.h"

#include "runtime/binding.h"
#include "runtime/web/alignment.h"
#include "runtime/web/colours.h"

namespace runtime::web {

ElementMarkup EditBoxMarkup(WindowId window, const RegisteredUnit& unit, const TextCodec& codec) {
  const auto& settings = unit.settings<EditBoxSettings>();
  const UnitDescription& d = *unit.description;
  const std::string id = ElementId(window, unit.id());
  // TypingLimit's number for these settings, given kMaxCharacters, goes out as maxlength, where
  // the browser stops the user's typing.
  const int maxLength =
      NativeEditBox::TypingLimit(settings, static_cast<int>(NativeEditBox::kMaxCharacters));
  const std::string limit = std::to_string(maxLength);
  // The modes beyond the named ones take any text.
  const bool password = settings.inputMode == InputMode::Password;
  const bool readOnly = settings.inputMode == InputMode::ReadOnly;
  ElementMarkup markup;
  markup.html = "<input id=\"" + id + "\" type=\"" + (password ? "password" : "text") + "\"" +
                (readOnly ? " readonly=\"\"" : "") + " value=\"" +
                EscapeAttribute(codec.FromGbk(settings.content)) + "\" maxlength=\"" + limit +
                "\" spellcheck=\"false\" autocomplete=\"off\" autocapitalize=\"off\" "
                "aria-label=\"" +
                EscapeAttribute(codec.FromGbk(AccessibleName(d))) + "\"" +
                (d.disabled ? " disabled=\"\"" : "") +
                (TakesFocus(d.kind) ? "" : " tabindex=\"-1\"") + ">";
  // An alignment code beyond the named ones falls back to left here, where a button's falls back
  // to center.
  std::string style = ControlStyle(d.geometry) + ";color:" + CssColour(settings.textColour) +
                      ";background-color:" + CssColour(settings.backColour) +
                      ";text-align:" + TextAlign(settings.horizontalAlignment, "left");
  if (settings.border == EditBoxBorder::None) style += ";border:none";
  markup.rules = StyleRule(id, style);
  return markup;
}

}  // namespace runtime::web

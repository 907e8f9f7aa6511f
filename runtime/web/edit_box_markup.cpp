#include "runtime/web/edit_box_markup.h"

#include "runtime/binding.h"
#include "runtime/web/alignment.h"
#include "runtime/web/colours.h"

namespace runtime::web {

ElementMarkup EditBoxMarkup(WindowId window, const RegisteredUnit& unit, const TextCodec& codec) {
  const auto& settings = unit.settings<EditBoxSettings>();
  const UnitDescription& d = *unit.description;
  const std::u16string id = ElementId(window, unit.id());
  const int maxLength =
      NativeEditBox::TypingLimit(settings, static_cast<int>(NativeEditBox::kMaxCharacters));
  const std::string limit = std::to_string(maxLength);
  // The modes beyond the named ones take any text.
  const bool password = settings.inputMode == InputMode::Password;
  const bool readOnly = settings.inputMode == InputMode::ReadOnly;
  ElementMarkup markup;
  markup.html = u"<input id=\"" + id + u"\" type=\"" + (password ? u"password" : u"text") +
                u"\"" + (readOnly ? u" readonly=\"\"" : u"") + u" value=\"" +
                EscapeAttribute(codec.FromGbk(settings.content)) + u"\" maxlength=\"" +
                std::u16string(limit.begin(), limit.end()) +
                u"\" spellcheck=\"false\" autocomplete=\"off\" autocapitalize=\"off\" "
                u"aria-label=\"" +
                EscapeAttribute(codec.FromGbk(AccessibleName(d))) + u"\"" +
                (d.disabled ? u" disabled=\"\"" : u"") +
                (TakesFocus(d.kind) ? u"" : u" tabindex=\"-1\"") + u">";
  std::string style = ControlStyle(d.geometry) + ";color:" + CssColour(settings.textColour) +
                      ";background-color:" + CssColour(settings.backColour) +
                      ";text-align:" + TextAlign(settings.horizontalAlignment, "left");
  if (settings.border == EditBoxBorder::None) style += ";border:none";
  markup.rules = StyleRule(id, style);
  return markup;
}

}  // namespace runtime::web

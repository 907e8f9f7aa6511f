#include "runtime/web/button_markup.h"

#include "runtime/web/alignment.h"

namespace runtime::web {
namespace {

// The caption's place along one of the button's axes as the flexible box's alignment, from the
// axis's setting and its codes for the start and the end: any other code centres it.
template <typename Alignment>
std::string FlexPlace(Alignment alignment, Alignment start, Alignment end) {
  if (alignment == start) return "flex-start";
  if (alignment == end) return "flex-end";
  return "center";
}

}  // namespace

ElementMarkup ButtonMarkup(WindowId window, const RegisteredUnit& unit, const TextCodec& codec) {
  const auto& settings = unit.settings<ButtonSettings>();
  const UnitDescription& d = *unit.description;
  const std::string id = ElementId(window, unit.id());
  ElementMarkup markup;
  markup.html = "<button id=\"" + id + "\" type=\"button\"" + (d.disabled ? " disabled=\"\"" : "") +
                (TakesFocus(d.kind) ? "" : " tabindex=\"-1\"") + ">" +
                EscapeText(codec.FromGbk(settings.caption)) + "</button>";
  markup.rules = StyleRule(
      id,
      ControlStyle(d.geometry) + ";display:flex;justify-content:" +
          FlexPlace(settings.horizontalAlignment, HorizontalAlignment::Left,
                    HorizontalAlignment::Right) +
          ";align-items:" +
          FlexPlace(settings.verticalAlignment, VerticalAlignment::Top, VerticalAlignment::Bottom) +
          ";text-align:" + TextAlign(settings.horizontalAlignment, "center") +
          ";white-space:normal;overflow-wrap:anywhere;padding:0");
  return markup;
}

}  // namespace runtime::web

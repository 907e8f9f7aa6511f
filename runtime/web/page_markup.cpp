#include "runtime/web/page_markup.h"

#include "runtime/binding.h"
#include "runtime/hex_id.h"
#include "runtime/web/button_markup.h"
#include "runtime/web/edit_box_markup.h"
#include "runtime/web/window_markup.h"

namespace runtime::web {
namespace {

using MarkupMaker = Result<ElementMarkup> (*)(WindowId window, const RegisteredUnit& unit,
                                              const TextCodec& codec);

template <ElementMarkup (*markup)(WindowId, const RegisteredUnit&, const TextCodec&)>
Result<ElementMarkup> MarkupOf(WindowId window, const RegisteredUnit& unit,
                               const TextCodec& codec) {
  return markup(window, unit, codec);
}

// The kinds the binding makes (its window's table), each by its own file's markup.
constexpr ControlMaker<MarkupMaker> kMarkupMakers[] = {
    {Kind::EditBox, &MarkupOf<&EditBoxMarkup>},
    {Kind::Button, &MarkupOf<&ButtonMarkup>},
};

}  // namespace

Result<PageMarkup> WindowPageMarkup(const RegisteredWindow& window, const TextCodec& codec) {
  const ElementMarkup block = WindowMarkup(window, codec);
  std::string controls;
  std::string rules = block.rules;
  // The binding makes the controls from the last unit to the first, each put after the one
  // before: description order is the stacking order, top to bottom.
  for (std::size_t i = window.units.size(); i-- > 1;) {
    const RegisteredUnit& unit = window.units[i];
    if (unit.description->parent != 0) {
      return Failure{"the control " + HexId(unit.id()) + " stands inside another"};
    }
    Result<ElementMarkup> made =
        MakeControlOfKind<MarkupMaker>(kMarkupMakers, unit.kind(), window.id, unit, codec);
    if (!made) return Failure{"the control " + HexId(unit.id()) + ": " + made.message()};
    controls += made->html;
    rules += made->rules;
  }
  const std::string::size_type end = block.html.rfind("</main>");
  PageMarkup page;
  page.title = EscapeText(codec.FromGbk(window.settings().title));
  page.rules = rules;
  page.html = block.html.substr(0, end) + controls + block.html.substr(end);
  return page;
}

}  // namespace runtime::web

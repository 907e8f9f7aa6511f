// A window's elements as markup: what the binding makes each element from, and what the build
// writes into the page so that the browser shows the window before the program runs. An element
// is its HTML (with ids made from the window's and the unit's identifiers, by which the binding
// finds it in the page) and its style, which stands apart: a strict policy refuses style
// attributes, so the page carries the style as rules of its style sheet, by id, and the binding
// sets it through the element's style object.
#pragma once

#include <string>
#include <string_view>

#include "runtime/description.h"

namespace runtime::web {

struct ElementMarkup {
  std::string html;   // one element, its children included (UTF-8)
  std::string rules;  // StyleRule of each of its elements that has a style
};

// The id of a window's block; of a unit's element when `unit` is given.
std::string ElementId(WindowId window);
std::string ElementId(WindowId window, UnitId unit);

// Text as it may stand between tags, and inside an attribute's double quotes, in UTF-8.
std::string EscapeText(std::u16string_view text);
std::string EscapeAttribute(std::u16string_view text);

// The declarations every control starts with: the unit's rectangle inside its parent, the
// parent's font, no margin.
std::string ControlStyle(const Geometry& geometry);

// `selector{declarations}`, a rule of the page's style sheet.
std::string StyleRule(const std::string& id, const std::string& style);

}  // namespace runtime::web

/*
 * Builds the page's markup pieces: ids made from window and unit identifiers as eight hex digits,
 * text escaped for HTML content or attributes and returned in UTF-8, and style declarations joined
 * into id rules.
 */
#include "runtime/web/markup.h"

#include <cstdio>

#include "runtime/utf8.h"

namespace runtime::web {
namespace {

// Always eight lowercase hex digits, zero-padded: 0x1A gives "0000001a"; the buffer holds those
// eight and the terminator.
std::string Hex(std::uint32_t value) {
  char text[12];
  std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(value));
  return text;
}

// The characters the HTML parser would take for markup as references.
std::u16string Escape(std::u16string_view text, bool attribute) {
  std::u16string escaped;
  escaped.reserve(text.size());
  for (const char16_t c : text) {
    switch (c) {
      case u'&':
        escaped += u"&amp;";
        break;
      case u'<':
        escaped += u"&lt;";
        break;
      case u'>':
        escaped += u"&gt;";
        break;
      case u'\u00A0':
        escaped += u"&nbsp;";
        break;
      case u'"':
        // A double quote would end a double-quoted attribute value, but between tags it is plain
        // text.
        escaped += attribute ? u"&quot;" : u"\"";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

}  // namespace

std::string ElementId(WindowId window) { return "w" + Hex(window); }

// Window 1 and unit 0x1A give "w00000001-0000001a".
std::string ElementId(WindowId window, UnitId unit) { return ElementId(window) + "-" + Hex(unit); }

std::string EscapeText(std::u16string_view text) { return ToUtf8(Escape(text, false)); }
std::string EscapeAttribute(std::u16string_view text) { return ToUtf8(Escape(text, true)); }

std::string ControlStyle(const Geometry& g) {
  return "position:absolute;box-sizing:border-box;margin:0;font:inherit;left:" +
         std::to_string(g.left) + "px;top:" + std::to_string(g.top) +
         "px;width:" + std::to_string(g.width) + "px;height:" + std::to_string(g.height) + "px";
}

std::string StyleRule(const std::string& id, const std::string& style) {
  return "#" + id + "{" + style + "}";
}

}  // namespace runtime::web

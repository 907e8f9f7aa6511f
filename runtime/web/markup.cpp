#include "runtime/web/markup.h"

#include <cstdio>

namespace runtime::web {
namespace {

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

std::string ToUtf8(std::u16string_view text) {
  std::string utf8;
  utf8.reserve(text.size() * 3);
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else if (c >= 0xD800 && c < 0xE000) {
      c = 0xFFFD;  // a lone surrogate
    }
    if (c < 0x80) {
      utf8 += static_cast<char>(c);
    } else if (c < 0x800) {
      utf8 += static_cast<char>(0xC0 | (c >> 6));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      utf8 += static_cast<char>(0xE0 | (c >> 12));
      utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      utf8 += static_cast<char>(0xF0 | (c >> 18));
      utf8 += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return utf8;
}

}  // namespace runtime::web

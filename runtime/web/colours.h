// Colours of the window description in the page's style sheet terms.
#pragma once

#include <cstdio>
#include <string>

#include "runtime/description.h"

namespace runtime::web {

// 0x00BBGGRR as "#RRGGBB"; kButtonFace is the system's button face, "ButtonFace".
inline std::string CssColour(Colour colour) {
  if (colour == kButtonFace) return "ButtonFace";
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<unsigned>(colour & 0xFF),
                static_cast<unsigned>((colour >> 8) & 0xFF),
                static_cast<unsigned>((colour >> 16) & 0xFF));
  return text;
}

}  // namespace runtime::web

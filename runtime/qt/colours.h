// Colours of the window description on the toolkit.
#pragma once

#include <QColor>
#include <QPalette>

#include "runtime/description.h"

namespace runtime::qt {

// 0x00BBGGRR; kButtonFace becomes the palette's button colour.
inline QColor ToQColor(Colour colour, const QPalette& palette) {
  if (colour == kButtonFace) return palette.color(QPalette::Button);
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

}  // namespace runtime::qt

// The window's block as markup (markup.h): the client area, hidden from nothing, placed in the
// view by its style alone as the window would place it (centred, scaled down to a narrow view),
// the page's main part headed by the title, with its live region; the controls go inside.
#pragma once

#include <string>

#include "runtime/registry.h"
#include "runtime/web/markup.h"
#include "runtime/web/text_codec.h"

namespace runtime::web {

// The general system font at 12 pixels, as the other programs' default GUI font, with the CJK
// fonts of the common systems behind it.
inline constexpr char kWindowFont[] =
    "12px system-ui, 'Microsoft YaHei', 'PingFang SC', 'Noto Sans CJK SC', "
    "'WenQuanYi Micro Hei', sans-serif";

// Pixels left on either side of a window scaled down to a narrow view.
inline constexpr int kViewMargin = 8;

// The block with its heading and live region, without its controls.
ElementMarkup WindowMarkup(const RegisteredWindow& window, const TextCodec& codec);

}  // namespace runtime::web

// A push button of the Button kind as markup (markup.h): the page's button element with the
// caption, which wraps within the button's width, between CJK characters too, placed by the
// button's alignment settings.
#pragma once

#include "runtime/registry.h"
#include "runtime/web/markup.h"
#include "runtime/web/text_codec.h"

namespace runtime::web {

ElementMarkup ButtonMarkup(WindowId window, const RegisteredUnit& unit, const TextCodec& codec);

}  // namespace runtime::web

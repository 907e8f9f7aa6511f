// An edit box of the EditBox kind as markup (markup.h): the page's text input with the box's
// settings, its accessible name, no spelling check or autofill.
#pragma once

#include "runtime/registry.h"
#include "runtime/web/markup.h"
#include "runtime/web/text_codec.h"

namespace runtime::web {

ElementMarkup EditBoxMarkup(WindowId window, const RegisteredUnit& unit, const TextCodec& codec);

}  // namespace runtime::web

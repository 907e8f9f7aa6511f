// A window as the page's markup (markup.h) as the binding makes it at the program's start: the
// block with every control, in the order the binding puts them in, and the style rules of all of
// them, for the build to write into the page. The program then takes these elements over.
#pragma once

#include <string>

#include "runtime/registry.h"
#include "runtime/result.h"
#include "runtime/web/text_codec.h"

namespace runtime::web {

struct PageMarkup {   // UTF-8
  std::string title;  // the page's title, as text of its title element
  std::string rules;  // style sheet rules
  std::string html;   // the block
};

// Fails for a control of a kind without markup, or inside another control.
Result<PageMarkup> WindowPageMarkup(const RegisteredWindow& window, const TextCodec& codec);

}  // namespace runtime::web

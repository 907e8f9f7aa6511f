// The name of the X display the toolkit is connected to, for a connection of one's own to the
// same server.
#pragma once

#include <string>

namespace runtime::qt {

// The toolkit's display as it opened it; DISPLAY where the toolkit is not on X or does not say.
std::string ToolkitXDisplayName();

}  // namespace runtime::qt

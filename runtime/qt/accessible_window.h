// What screen readers are told of a loaded window: a frame named by its title. The toolkit
// would present a plain top-level widget as a filler without a name.
#pragma once

namespace runtime::qt {

// While one lives, main windows are presented as frames.
class AccessibleWindows {
 public:
  AccessibleWindows();
  ~AccessibleWindows();
  AccessibleWindows(const AccessibleWindows&) = delete;
  AccessibleWindows& operator=(const AccessibleWindows&) = delete;
};

}  // namespace runtime::qt

/*
 * Adds up the frame Windows draws around a top-level window from its style bits: a border width
 * per side from the kind of frame, the caption's height on top, and the client edge on every side.
 */
#include "runtime/windows_frame.h"

namespace runtime::windows_styles {

Insets WindowsFrame(const NativeStyle& s) {
  const bool staticEdge = (s.exStyle & style::kExStaticEdge) != 0;
  const bool modalFrame = (s.exStyle & style::kExDialogModalFrame) != 0;
  const bool thickFrame = (s.style & style::kThickFrame) != 0;
  const bool dialogFrame = (s.style & style::kDialogFrame) != 0;
  const bool line = (s.style & style::kBorder) != 0;
  // The raised outer edge of a dialog or sizing frame is two pixels; a static edge alone, one.
  int side = 0;
  if (modalFrame || thickFrame || dialogFrame) {
    side = 2;
  } else if (staticEdge) {
    side = 1;
  }
  if (thickFrame) side += 1;  // the sizing border
  if (line || dialogFrame || modalFrame) side += 1;
  Insets frame{side, side, side, side};
  // Both caption bits are needed: kCaption with kSysMenu and kThickFrame also holds kDialogFrame
  // and kBorder, so side is 2 + 1 + 1 = 4 and top is 4 + 19 = 23.
  if ((s.style & style::kCaption) == style::kCaption) {
    frame.top += (s.exStyle & style::kExToolWindow) != 0 ? metric::kSmallCaption : metric::kCaption;
  }
  if ((s.exStyle & style::kExClientEdge) != 0) {
    frame.left += metric::kEdge;
    frame.top += metric::kEdge;
    frame.right += metric::kEdge;
    frame.bottom += metric::kEdge;
  }
  return frame;
}

Size WindowsClientSize(const WindowSettings& settings, const Geometry& outer, bool disabled) {
  return Within({outer.width, outer.height}, WindowsFrame(WindowStyle(settings, disabled)));
}

}  // namespace runtime::windows_styles

// The frame Windows puts around a top-level window's client area, from the window's styles, with
// the system's standard metrics at 96 dpi. The Linux window takes the client area that the
// Windows program has, and its desktop's own frame goes around that.
#pragma once

#include "runtime/description.h"
#include "runtime/placement.h"
#include "runtime/windows_styles.h"

namespace runtime::windows_styles {

// The standard metrics, in pixels at 96 dpi.
namespace metric {
inline constexpr int kCaption = 19;       // a caption and the line under it
inline constexpr int kSmallCaption = 16;  // a tool window's caption and its line
inline constexpr int kEdge = 2;           // a sunken client edge
}  // namespace metric

Insets WindowsFrame(const NativeStyle& style);

// The client area that the window's outer size leaves inside the Windows frame of its settings.
Size WindowsClientSize(const WindowSettings& settings, const Geometry& outer, bool disabled);

}  // namespace runtime::windows_styles

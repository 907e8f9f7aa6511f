// The Windows styles of windows and controls, from a unit's settings. Plain computations over the
// system's documented values, free of the system's headers, under a name of their own: the
// Windows binding creates its windows with them, and the Linux binding and the page take the
// Windows client area from them (runtime/windows_frame.h).
#pragma once

#include <cstdint>

#include "runtime/settings.h"

namespace runtime::windows_styles {

namespace style {
inline constexpr std::uint32_t kChild = 0x40000000;
inline constexpr std::uint32_t kClipSiblings = 0x04000000;
inline constexpr std::uint32_t kClipChildren = 0x02000000;
inline constexpr std::uint32_t kCaption = 0x00C00000;
inline constexpr std::uint32_t kBorder = 0x00800000;
inline constexpr std::uint32_t kDialogFrame = 0x00400000;
inline constexpr std::uint32_t kVScroll = 0x00200000;
inline constexpr std::uint32_t kHScroll = 0x00100000;
inline constexpr std::uint32_t kSysMenu = 0x00080000;
inline constexpr std::uint32_t kThickFrame = 0x00040000;
inline constexpr std::uint32_t kMinimizeBox = 0x00020000;
inline constexpr std::uint32_t kMaximizeBox = 0x00010000;
inline constexpr std::uint32_t kTabStop = 0x00010000;
inline constexpr std::uint32_t kDisabled = 0x08000000;

inline constexpr std::uint32_t kExDialogModalFrame = 0x00000001;
inline constexpr std::uint32_t kExToolWindow = 0x00000080;
inline constexpr std::uint32_t kExClientEdge = 0x00000200;
inline constexpr std::uint32_t kExStaticEdge = 0x00020000;

inline constexpr std::uint32_t kEditLeft = 0x0000;
inline constexpr std::uint32_t kEditCenter = 0x0001;
inline constexpr std::uint32_t kEditRight = 0x0002;
inline constexpr std::uint32_t kEditMultiLine = 0x0004;
inline constexpr std::uint32_t kEditUpperCase = 0x0008;
inline constexpr std::uint32_t kEditLowerCase = 0x0010;
inline constexpr std::uint32_t kEditPassword = 0x0020;
inline constexpr std::uint32_t kEditAutoVScroll = 0x0040;
inline constexpr std::uint32_t kEditAutoHScroll = 0x0080;
inline constexpr std::uint32_t kEditNoHideSel = 0x0100;
inline constexpr std::uint32_t kEditReadOnly = 0x0800;
inline constexpr std::uint32_t kEditWantReturn = 0x1000;

inline constexpr std::uint32_t kButtonPush = 0x0000;
inline constexpr std::uint32_t kButtonDefPush = 0x0001;
inline constexpr std::uint32_t kButtonIcon = 0x0040;
inline constexpr std::uint32_t kButtonBitmap = 0x0080;
inline constexpr std::uint32_t kButtonLeft = 0x0100;
inline constexpr std::uint32_t kButtonRight = 0x0200;
inline constexpr std::uint32_t kButtonCenter = 0x0300;
inline constexpr std::uint32_t kButtonTop = 0x0400;
inline constexpr std::uint32_t kButtonBottom = 0x0800;
inline constexpr std::uint32_t kButtonVCenter = 0x0C00;
inline constexpr std::uint32_t kButtonMultiLine = 0x2000;
}  // namespace style

struct NativeStyle {
  std::uint32_t style = 0;
  std::uint32_t exStyle = 0;
  friend bool operator==(const NativeStyle&, const NativeStyle&) = default;
};

NativeStyle WindowStyle(const WindowSettings& settings, bool disabled);

// `style` is what the box is created with (extended style 0); `exStyle` and the kBorder bit of
// `edge` are applied right after creation, as the box's edge.
struct EditBoxStyle {
  std::uint32_t style = 0;
  NativeStyle edge{};
  friend bool operator==(const EditBoxStyle&, const EditBoxStyle&) = default;
};

EditBoxStyle ComputeEditBoxStyle(const EditBoxSettings& settings, bool disabled, bool tabStop);

// `hasIcon`/`hasBitmap`: the decoded kind of the button's picture, if any.
std::uint32_t ComputeButtonStyle(const ButtonSettings& settings, bool disabled, bool tabStop,
                                 bool hasIcon = false, bool hasBitmap = false);

}  // namespace runtime::windows_styles

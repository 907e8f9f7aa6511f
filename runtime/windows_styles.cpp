#include "runtime/windows_styles.h"

namespace runtime::win32 {

NativeStyle WindowStyle(const WindowSettings& s, bool disabled) {
  NativeStyle out;
  if (s.border != 0) {
    const bool hasTitle = s.title != nullptr && s.title[0] != '\0';
    // The caption bits include the dialog frame; without a caption the frame stands alone.
    out.style |= (hasTitle || s.controlBox) ? style::kCaption : style::kDialogFrame;
    if (s.controlBox) out.style |= style::kSysMenu;
    if (s.border == 1 || s.border == 3 || s.border == 5) out.style |= style::kThickFrame;
    if (s.border == 3 || s.border == 4) out.exStyle |= style::kExToolWindow;
    if (s.border == 5 || s.border == 6) out.exStyle |= style::kExClientEdge;
  }
  if (s.maxButton) out.style |= style::kMaximizeBox;
  if (s.minButton) out.style |= style::kMinimizeBox;
  if (disabled) out.style |= style::kDisabled;
  out.style |= style::kClipChildren;
  return out;
}

EditBoxStyle ComputeEditBoxStyle(const EditBoxSettings& s, bool disabled, bool tabStop) {
  std::uint32_t st = style::kChild | style::kClipSiblings;
  if (!s.hideSelection) st |= style::kEditNoHideSel;
  if (s.multiLine) {
    st |= style::kEditMultiLine | style::kEditAutoVScroll | style::kEditWantReturn;
    if (s.scrollBars == 1 || s.scrollBars == 3) st |= style::kEditAutoHScroll | style::kHScroll;
    if (s.scrollBars == 2 || s.scrollBars == 3) st |= style::kVScroll;
  } else {
    st |= style::kEditAutoHScroll;
  }
  if (s.horizontalAlignment == 1) st |= style::kEditCenter;
  if (s.horizontalAlignment == 2) st |= style::kEditRight;
  if (s.inputMode == 1) st |= style::kEditReadOnly;
  if (s.inputMode == 2) st |= style::kEditPassword;
  if (s.caseConversion == 1) st |= style::kEditLowerCase;
  if (s.caseConversion == 2) st |= style::kEditUpperCase;
  if (disabled) st |= style::kDisabled;
  if (tabStop) st |= style::kTabStop;

  NativeStyle edge;
  switch (s.border) {
    case 1:
      edge.exStyle = style::kExClientEdge;
      break;
    case 2:
      edge.exStyle = style::kExDialogModalFrame;
      break;
    case 3:
      edge.exStyle = style::kExStaticEdge;
      break;
    case 4:
      edge.exStyle = style::kExClientEdge | style::kExDialogModalFrame;
      break;
    case 5:
      edge.style = style::kBorder;
      break;
    default:
      break;
  }
  return {st, edge};
}

std::uint32_t ComputeButtonStyle(const ButtonSettings& s, bool disabled, bool tabStop, bool hasIcon,
                                 bool hasBitmap) {
  std::uint32_t st = style::kChild | style::kClipSiblings | style::kButtonMultiLine;
  st |= s.buttonType == 1 ? style::kButtonDefPush : style::kButtonPush;
  st |= s.horizontalAlignment == 0   ? style::kButtonLeft
        : s.horizontalAlignment == 1 ? style::kButtonCenter
                                     : style::kButtonRight;
  st |= s.verticalAlignment == 0   ? style::kButtonTop
        : s.verticalAlignment == 1 ? style::kButtonVCenter
                                   : style::kButtonBottom;
  if (hasIcon) {
    st |= style::kButtonIcon;
  } else if (hasBitmap) {
    st |= style::kButtonBitmap;
  }
  if (disabled) st |= style::kDisabled;
  if (tabStop) st |= style::kTabStop;
  return st;
}

}  // namespace runtime::win32

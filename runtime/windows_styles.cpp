/*
 * Works out Windows style bits from unit settings by plain bit arithmetic: a top-level window's
 * style and extended style, an edit box's creation style with the edge it gets after creation, and
 * a push button's style.
 */
#include "runtime/windows_styles.h"

namespace runtime::windows_styles {

NativeStyle WindowStyle(const WindowSettings& s, bool disabled) {
  NativeStyle out;
  // With no border the window gets no caption, frame or system menu, but still its minimise and
  // maximise buttons.
  if (s.border != WindowBorder::None) {
    // A null or empty title counts as none; with no control box either, only kDialogFrame is set.
    const bool hasTitle = s.title != nullptr && s.title[0] != '\0';
    // The caption bits include the dialog frame; without a caption the frame stands alone.
    out.style |= (hasTitle || s.controlBox) ? style::kCaption : style::kDialogFrame;
    if (s.controlBox) out.style |= style::kSysMenu;
    if (IsSizing(s.border)) out.style |= style::kThickFrame;
    if (HasToolWindowCaption(s.border)) out.exStyle |= style::kExToolWindow;
    if (HasClientEdge(s.border)) out.exStyle |= style::kExClientEdge;
  }
  if (s.maxButton) out.style |= style::kMaximizeBox;
  if (s.minButton) out.style |= style::kMinimizeBox;
  if (disabled) out.style |= style::kDisabled;
  // kClipChildren keeps the window's own painting off its controls.
  out.style |= style::kClipChildren;
  return out;
}

EditBoxStyle ComputeEditBoxStyle(const EditBoxSettings& s, bool disabled, bool tabStop) {
  std::uint32_t st = style::kChild | style::kClipSiblings;
  // kEditNoHideSel keeps the selection shown while the box lacks the focus.
  if (!s.hideSelection) st |= style::kEditNoHideSel;
  if (s.multiLine) {
    // kEditWantReturn makes Enter insert a line break instead of reaching the default button.
    st |= style::kEditMultiLine | style::kEditAutoVScroll | style::kEditWantReturn;
    if (HasHorizontal(s.scrollBars)) st |= style::kEditAutoHScroll | style::kHScroll;
    if (HasVertical(s.scrollBars)) st |= style::kVScroll;
  } else {
    // A single-line box always scrolls sideways, so text can run past its width.
    st |= style::kEditAutoHScroll;
  }
  // Left alignment needs no bit: kEditLeft is 0.
  if (s.horizontalAlignment == HorizontalAlignment::Centre) st |= style::kEditCenter;
  if (s.horizontalAlignment == HorizontalAlignment::Right) st |= style::kEditRight;
  if (s.inputMode == InputMode::ReadOnly) st |= style::kEditReadOnly;
  if (s.inputMode == InputMode::Password) st |= style::kEditPassword;
  if (s.caseConversion == CaseConversion::ToLower) st |= style::kEditLowerCase;
  if (s.caseConversion == CaseConversion::ToUpper) st |= style::kEditUpperCase;
  if (disabled) st |= style::kDisabled;
  if (tabStop) st |= style::kTabStop;

  // The edge is kept apart from the creation style; a border value beyond the named ones leaves no
  // edge.
  NativeStyle edge;
  switch (s.border) {
    case EditBoxBorder::Sunken:
      edge.exStyle = style::kExClientEdge;
      break;
    case EditBoxBorder::Raised:
      edge.exStyle = style::kExDialogModalFrame;
      break;
    case EditBoxBorder::Thin:
      edge.exStyle = style::kExStaticEdge;
      break;
    case EditBoxBorder::SunkenAndRaised:
      edge.exStyle = style::kExClientEdge | style::kExDialogModalFrame;
      break;
    case EditBoxBorder::Line:
      edge.style = style::kBorder;
      break;
    case EditBoxBorder::None:
    default:
      break;
  }
  return {st, edge};
}

std::uint32_t ComputeButtonStyle(const ButtonSettings& s, bool disabled, bool tabStop, bool hasIcon,
                                 bool hasBitmap) {
  // kButtonMultiLine lets the caption wrap within the button's width.
  std::uint32_t st = style::kChild | style::kClipSiblings | style::kButtonMultiLine;
  st |= s.buttonType == ButtonType::Default ? style::kButtonDefPush : style::kButtonPush;
  // A code beyond the named ones places the caption right, or at the bottom.
  st |= s.horizontalAlignment == HorizontalAlignment::Left     ? style::kButtonLeft
        : s.horizontalAlignment == HorizontalAlignment::Centre ? style::kButtonCenter
                                                               : style::kButtonRight;
  st |= s.verticalAlignment == VerticalAlignment::Top      ? style::kButtonTop
        : s.verticalAlignment == VerticalAlignment::Middle ? style::kButtonVCenter
                                                           : style::kButtonBottom;
  // When both are set, the icon wins over the bitmap.
  if (hasIcon) {
    st |= style::kButtonIcon;
  } else if (hasBitmap) {
    st |= style::kButtonBitmap;
  }
  if (disabled) st |= style::kDisabled;
  // kTabStop has the same value as kMaximizeBox; on a child control the bit means a tab stop.
  if (tabStop) st |= style::kTabStop;
  return st;
}

}  // namespace runtime::windows_styles

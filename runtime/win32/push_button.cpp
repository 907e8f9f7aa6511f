/*
 * Creates the button's system control, with a style from its settings and the unit's flags and its
 * GBK caption widened to UTF-16.
 */
#include "runtime/win32/push_button.h"

#include "runtime/styles.h"
#include "runtime/win32/gbk_codec.h"

namespace runtime::win32 {

DWORD PushButton::Create(HWND parent, const UnitDescription& unit, const ButtonSettings& settings,
                         int id) {
  // No picture is passed, so the style never gets the icon or bitmap bit.
  const std::uint32_t style = ComputeButtonStyle(settings, unit.disabled, unit.tabStop);
  return CreateNative(parent, L"BUTTON", FromGbk(settings.caption), style, unit.geometry, id);
}

}  // namespace runtime::win32

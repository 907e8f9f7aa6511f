/*
 * Makes a push button on the system BUTTON class from the unit's description and settings. It
 * turns the click notification that the parent hands back into the unit's Click event.
 */
#include "runtime/win32/button.h"

#include "runtime/win32/text_codec.h"
#include "runtime/windows_styles.h"

namespace runtime::win32 {

Button::Button(Window& owner, const RegisteredUnit& unit)
    : Control(owner, unit),
      description_(*unit.description),
      settings_(unit.settings<ButtonSettings>()) {}

Result<void> Button::Create(HWND parent, int id) {
  const std::uint32_t style =
      windows_styles::ComputeButtonStyle(settings_, description_.disabled, description_.tabStop);
  return CreateNative(parent, L"BUTTON", FromGbk(settings_.caption), style, description_.geometry,
                      id);
}

bool Button::Notified(UINT message, WPARAM wParam, LRESULT& result) {
  // Any other message, or any other button notification, is left to the caller. Answering a click
  // with zero marks it as handled.
  if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return false;
  host_.DeliverEvent(window_, Unit(), event::kClick);
  result = 0;
  return true;
}

}  // namespace runtime::win32

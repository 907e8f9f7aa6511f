/*
 * Reads control properties and loaded native objects of a running runtime for tests. The two
 * property reads resolve the window and control through the runtime's checked lookups and hand any
 * unsupported property to the runtime's Fail. The two native lookups use Find instead and return
 * null for an absent window or unit.
 */
#include "tests/support/inspector.h"

namespace runtime {

std::string Inspector::ReadText(WindowId window, UnitId control, int property) const {
  Runtime::LoadedWindow& loaded = runtime_.LoadedOrFail(window);
  const RegisteredUnit& unit = runtime_.ControlOrFail(loaded, control);
  // Content is the only text property, and only an edit box has it.
  if (unit.kind() == Kind::EditBox && property == property::edit_box::kContent) {
    NativeEditBox& box = runtime_.EditBoxOrFail(loaded, control);
    const std::optional<std::string>& written = loaded.written[control];
    // A held written value is returned in place of the box's Text(); an empty optional means the
    // box's own text.
    return written ? *written : box.Text();
  }
  // No value is returned after this call, so this path depends on Fail not returning.
  runtime_.Fail(Runtime::PropertyProblem(unit, property, "cannot be read as a text"));
}

int Inspector::ReadInteger(WindowId window, UnitId control, int property) const {
  Runtime::LoadedWindow& loaded = runtime_.LoadedOrFail(window);
  const RegisteredUnit& unit = runtime_.ControlOrFail(loaded, control);
  // The four geometry values come from the unit's description, not from the native control.
  const Geometry& g = unit.description->geometry;
  switch (property) {
    case property::kLeft:
      return g.left;
    case property::kTop:
      return g.top;
    case property::kWidth:
      return g.width;
    case property::kHeight:
      return g.height;
    default:
      break;
  }
  if (unit.kind() == Kind::EditBox) {
    // The selection, unlike the geometry, is read live from the native edit box.
    const Selection selection = runtime_.EditBoxOrFail(loaded, control).CurrentSelection();
    if (property == property::edit_box::kSelStart) return selection.start;
    if (property == property::edit_box::kSelLength) return selection.length;
  }
  runtime_.Fail(Runtime::PropertyProblem(unit, property, "cannot be read as a number"));
}

NativeWindow* Inspector::LoadedNativeWindow(WindowId window) const {
  Runtime::LoadedWindow* loaded = runtime_.Find(window);
  return loaded != nullptr ? loaded->native.get() : nullptr;
}

NativeControl* Inspector::LoadedControl(WindowId window, UnitId unit) const {
  Runtime::LoadedWindow* loaded = runtime_.Find(window);
  if (loaded == nullptr) return nullptr;
  // A loaded window whose unit has no entry in controls gives null.
  const auto it = loaded->controls.find(unit);
  return it != loaded->controls.end() ? it->second : nullptr;
}

}  // namespace runtime

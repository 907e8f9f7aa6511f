#include "runtime/runtime.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "runtime/application.h"
#include "runtime/hex_id.h"
#include "runtime/kinds.h"

namespace runtime {

Runtime* Runtime::current_ = nullptr;

namespace {

std::string PropertyProblem(const RegisteredUnit& unit, int property, const char* problem) {
  const std::string_view name = PropertyName(unit.kind(), property);
  return "Property " + std::to_string(property) +
         (name.empty() ? "" : " (" + std::string(name) + ")") + " of the " +
         std::string(KindName(unit.kind())) + " " + HexId(unit.id()) + " " + problem + ".";
}

}  // namespace

Runtime::Runtime(Binding& binding, const ApplicationDescription& description)
    : binding_(binding), description_(description) {
  current_ = this;
}

Runtime::~Runtime() {
  loaded_.clear();
  if (current_ == this) current_ = nullptr;
}

Runtime& Runtime::Current() { return *current_; }

void Runtime::InitRuntime() {
  binding_.EnterProgramFolder();
  auto read = Registry::Read(description_);
  if (auto* problem = std::get_if<DescriptionCheck>(&read)) Fail(DescribeProblem(*problem));
  registry_.emplace(std::move(std::get<Registry>(read)));
}

void Runtime::SetEndRoutine(Routine routine) { endRoutine_ = routine; }

void Runtime::LoadStartupWindow(WindowId window) {
  const RegisteredWindow* registered = registry_ ? registry_->window(window) : nullptr;
  if (registered == nullptr) {
    Fail("The window " + HexId(window) + " is not in the window description.");
  }
  LoadedWindow& loaded = loaded_[window];
  loaded.registered = registered;
  std::string error;
  loaded.native = binding_.MakeWindow(*registered, *this, error);
  if (!loaded.native) Fail("The window " + HexId(window) + " cannot be created: " + error);
  BuildControls(loaded);
  if (registered->windowUnit().description->visible) {
    loaded.native->Show();
    WindowActivated(window);
  }
}

void Runtime::BuildControls(LoadedWindow& loaded) {
  const std::vector<RegisteredUnit>& units = loaded.registered->units;
  for (std::size_t i = units.size(); i-- > 1;) {
    const RegisteredUnit& unit = units[i];
    const UnitDescription& u = *unit.description;
    NativeControl* parent = nullptr;
    if (u.parent != 0) {
      const auto found = loaded.controls.find(u.parent);
      if (found == loaded.controls.end()) {
        Fail("The control " + HexId(u.id) + " cannot be created: its parent " + HexId(u.parent) +
             " does not exist.");
      }
      parent = found->second;
    }
    std::string error;
    NativeControl* control = loaded.native->MakeControl(unit, parent, error);
    if (control == nullptr) Fail("The control " + HexId(u.id) + " cannot be created: " + error);
    loaded.controls[u.id] = control;
    // The initial text is given to the native box at creation; its exact bytes are kept.
    if (unit.kind() == Kind::EditBox) loaded.written[u.id] = std::string(unit.editBox().content);
  }
  // Stacking order, top to bottom among siblings, is description order.
  std::map<UnitId, NativeControl*> lowestOf;  // by parent
  for (std::size_t i = 1; i < units.size(); ++i) {
    NativeControl* control = loaded.controls.at(units[i].id());
    NativeControl*& above = lowestOf[units[i].description->parent];
    control->PlaceBelow(above);
    above = control;
  }
  for (std::size_t i = 1; i < units.size(); ++i) {
    if (units[i].description->visible) loaded.controls.at(units[i].id())->Show();
  }
}

void Runtime::RunMessageLoop() {
  loopEntered_ = true;
  if (loaded_.empty()) return;
  std::string error;
  const std::optional<int> quitCode = binding_.RunMessageLoop(error);
  if (!quitCode) Fail("The message loop failed: " + error);
  quitCode_ = *quitCode;
}

void Runtime::DeliverEvent(WindowId window, UnitId unit, int event) {
  if (ending_ || !registry_) return;
  if (Routine routine = registry_->binding(window, unit, event)) routine();
}

void Runtime::WriteProperty(WindowId window, UnitId control, int property, int /*element*/,
                            std::uintptr_t value, std::uint32_t /*valueHigh*/) {
  LoadedWindow& loaded = LoadedOrFail(window);
  const RegisteredUnit& unit = ControlOrFail(loaded, control);
  if (unit.kind() != Kind::EditBox || property != property::edit_box::kContent) {
    Fail(PropertyProblem(unit, property, "cannot be written"));
  }
  NativeEditBox& box = EditBoxOrFail(loaded, control);
  const char* text = value != 0 ? reinterpret_cast<const char*>(value) : "";
  std::optional<std::string>& written = loaded.written[control];
  written = std::string(text);
  if (!box.WriteContent(*written)) {
    written.reset();
    Fail("The text of " + std::to_string(std::strlen(text)) + " bytes is too long for the " +
         "edit box " + HexId(control) + ".");
  }
}

std::string Runtime::ReadText(WindowId window, UnitId control, int property) {
  LoadedWindow& loaded = LoadedOrFail(window);
  const RegisteredUnit& unit = ControlOrFail(loaded, control);
  if (unit.kind() == Kind::EditBox && property == property::edit_box::kContent) {
    NativeEditBox& box = EditBoxOrFail(loaded, control);
    const std::optional<std::string>& written = loaded.written[control];
    return written ? *written : box.Text();
  }
  Fail(PropertyProblem(unit, property, "cannot be read as a text"));
}

int Runtime::ReadInteger(WindowId window, UnitId control, int property) {
  LoadedWindow& loaded = LoadedOrFail(window);
  const RegisteredUnit& unit = ControlOrFail(loaded, control);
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
    const Selection selection = EditBoxOrFail(loaded, control).CurrentSelection();
    if (property == property::edit_box::kSelStart) return selection.start;
    if (property == property::edit_box::kSelLength) return selection.length;
  }
  Fail(PropertyProblem(unit, property, "cannot be read as a number"));
}

std::uint32_t Runtime::EndProgram() {
  ending_ = true;
  // A window still open here (the loop never ran to its end) goes before the registry that
  // its controls were built from.
  loaded_.clear();
  registry_.reset();
  if (Routine routine = std::exchange(endRoutine_, nullptr)) routine();
  return static_cast<std::uint32_t>(quitCode_);
}

void Runtime::Fail(const std::string& message) {
  ending_ = true;
  endRoutine_ = nullptr;
  binding_.ShowFailure(message);
  binding_.EndProcess(kFailureExitStatus);
  std::abort();  // not reached: a binding's EndProcess never returns
}

bool Runtime::HandleKey(WindowId window, const KeyPress& key) {
  LoadedWindow* loaded = Find(window);
  if (loaded == nullptr) return false;
  const RegisteredWindow& registered = *loaded->registered;

  std::optional<FocusedControl> focused;
  if (NativeControl* control = loaded->native->FocusedControl()) {
    if (const RegisteredUnit* unit = registered.unit(control->Unit());
        unit != nullptr && unit->id() != kWindowItself) {
      FocusedControl& f = focused.emplace();
      f.id = unit->id();
      f.kind = unit->kind();
      f.enabled = !unit->description->disabled;
      if (unit->kind() == Kind::EditBox) {
        f.wantsEnter = unit->editBox().multiLine && unit->editBox().inputMode != 1;
      } else if (unit->kind() == Kind::Button) {
        f.defaultButton = unit->button().buttonType == 1;
      }
    }
  }
  std::vector<KeyButton> buttons;
  for (const RegisteredUnit& unit : registered.units) {
    if (unit.kind() != Kind::Button) continue;
    buttons.push_back({unit.id(), unit.description->visible, !unit.description->disabled,
                       unit.button().buttonType == 1, unit.button().caption});
  }
  const WindowSettings& settings = registered.windowUnit().window();
  const KeyDecision decision =
      RouteKey(key, {settings.escapeCloses, settings.enterMovesFocus, settings.f1OpensHelp},
               focused, buttons);
  switch (decision.outcome) {
    case KeyOutcome::PassOn:
      break;
    case KeyOutcome::FocusNext:
    case KeyOutcome::FocusPrevious: {
      const auto next =
          NextInTabWalk(FocusUnits(*loaded), focused ? std::optional(focused->id) : std::nullopt,
                        decision.outcome == KeyOutcome::FocusNext);
      if (next) Focus(*loaded, *next, FocusCause::Keyboard);
      break;
    }
    case KeyOutcome::ContextMenu:
      if (NativeControl* control = loaded->native->FocusedControl()) control->OpenContextMenu();
      break;
    case KeyOutcome::Close:
      loaded->native->RequestClose();
      break;
    case KeyOutcome::Click:
      DeliverEvent(window, decision.unit, event::kClick);
      break;
  }
  return decision.consumed();
}

void Runtime::ControlFocusChanged(WindowId window, UnitId unit, bool gained) {
  if (LoadedWindow* loaded = Find(window); loaded != nullptr && gained) {
    loaded->lastFocused = unit;
  }
  DeliverEvent(window, unit, gained ? event::kFocusGained : event::kFocusLost);
}

void Runtime::EditBoxChanged(WindowId window, UnitId unit, bool byUser) {
  LoadedWindow* loaded = Find(window);
  if (loaded == nullptr) return;
  const auto written = loaded->written.find(unit);
  if (written == loaded->written.end()) return;
  if (byUser) written->second.reset();
  DeliverEvent(window, unit, event::kContentChanged);
}

void Runtime::WindowActivated(WindowId window) {
  LoadedWindow* loaded = Find(window);
  if (loaded == nullptr) return;
  if (auto target = FocusOnWindowFocus(FocusUnits(*loaded), loaded->remembered)) {
    Focus(*loaded, *target, FocusCause::Activation);
  }
}

void Runtime::WindowDeactivated(WindowId window) {
  LoadedWindow* loaded = Find(window);
  if (loaded != nullptr && loaded->lastFocused) loaded->remembered = loaded->lastFocused;
}

void Runtime::NativeWindowDestroyed(WindowId window) {
  auto it = loaded_.find(window);
  if (it == loaded_.end()) return;
  // The native objects are gone already; the wrapper only lets go of them.
  std::unique_ptr<NativeWindow> native = std::move(it->second.native);
  loaded_.erase(it);
  native.reset();
  CheckQuitRule();
}

void Runtime::CheckQuitRule() {
  if (loaded_.empty() && loopEntered_) binding_.PostQuit(0);
}

NativeWindow* Runtime::LoadedNativeWindow(WindowId window) {
  LoadedWindow* loaded = Find(window);
  return loaded != nullptr ? loaded->native.get() : nullptr;
}

NativeControl* Runtime::LoadedControl(WindowId window, UnitId unit) {
  LoadedWindow* loaded = Find(window);
  if (loaded == nullptr) return nullptr;
  const auto it = loaded->controls.find(unit);
  return it != loaded->controls.end() ? it->second : nullptr;
}

std::vector<FocusUnit> Runtime::FocusUnits(const LoadedWindow& loaded) const {
  std::vector<FocusUnit> units;
  const RegisteredWindow& registered = *loaded.registered;
  for (std::size_t i = 1; i < registered.units.size(); ++i) {
    const UnitDescription& d = *registered.units[i].description;
    units.push_back({d.id, d.kind, d.tabIndex, loaded.controls.contains(d.id), d.visible,
                     !d.disabled, d.tabStop});
  }
  return units;
}

// An edit box entered by the keyboard selects its whole text, so that typing replaces it; given
// back on activation it keeps its caret and selection.
void Runtime::Focus(LoadedWindow& loaded, UnitId unit, FocusCause cause) {
  const auto it = loaded.controls.find(unit);
  if (it == loaded.controls.end()) return;
  it->second->TakeFocus(cause);
  if (NativeEditBox* box = it->second->AsEditBox();
      box != nullptr && cause == FocusCause::Keyboard) {
    box->SelectAll();
  }
}

Runtime::LoadedWindow* Runtime::Find(WindowId window) {
  auto it = loaded_.find(window);
  return it == loaded_.end() || !it->second.native ? nullptr : &it->second;
}

Runtime::LoadedWindow& Runtime::LoadedOrFail(WindowId window) {
  LoadedWindow* loaded = Find(window);
  if (loaded == nullptr) Fail("The window " + HexId(window) + " is not loaded.");
  return *loaded;
}

const RegisteredUnit& Runtime::ControlOrFail(const LoadedWindow& loaded, UnitId control) {
  const RegisteredUnit* unit =
      control == kWindowItself ? nullptr : loaded.registered->unit(control);
  if (unit == nullptr) {
    Fail("The window " + HexId(loaded.registered->id) + " has no control " + HexId(control) + ".");
  }
  return *unit;
}

NativeEditBox& Runtime::EditBoxOrFail(LoadedWindow& loaded, UnitId control) {
  const auto it = loaded.controls.find(control);
  NativeEditBox* box = it != loaded.controls.end() ? it->second->AsEditBox() : nullptr;
  if (box == nullptr) Fail("The edit box " + HexId(control) + " has no native window.");
  return *box;
}

void InitRuntime() { Runtime::Current().InitRuntime(); }
void SetEndRoutine(Routine routine) { Runtime::Current().SetEndRoutine(routine); }
void LoadStartupWindow(WindowId window) { Runtime::Current().LoadStartupWindow(window); }
void RunMessageLoop() { Runtime::Current().RunMessageLoop(); }
void DeliverEvent(WindowId window, UnitId unit, int event) {
  Runtime::Current().DeliverEvent(window, unit, event);
}
void WriteProperty(WindowId window, UnitId control, int property, int element, std::uintptr_t value,
                   std::uint32_t valueHigh) {
  Runtime::Current().WriteProperty(window, control, property, element, value, valueHigh);
}

}  // namespace runtime

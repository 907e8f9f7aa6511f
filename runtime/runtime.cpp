#include "runtime/runtime.h"

#include "runtime/hex_id.h"
#include "runtime/kinds.h"

#include <cstdlib>
#include <cstring>
#include <utility>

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

namespace {}  // namespace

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
  const RegisteredWindow* registered = registeredWindow(window);
  if (registered == nullptr) {
    Fail("The window " + HexId(window) + " is not in the window description.");
  }
  LoadedWindow& loaded = loaded_[window];
  loaded.registered = registered;
  for (const RegisteredUnit& unit : registered->units) {
    if (unit.kind() == Kind::EditBox) {
      // The initial text is given to the native box at creation; keep its exact bytes.
      loaded.editBoxes[unit.id()].written = std::string(unit.editBox().content);
    }
  }
  std::string error;
  std::unique_ptr<NativeWindow> native = binding_.BuildWindow(*registered, *this, error);
  if (!native) Fail("The window " + HexId(window) + " cannot be created: " + error);
  loaded.native = std::move(native);
  if (registered->windowUnit().description->visible) {
    loaded.native->Show();
    WindowActivated(window);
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
  LoadedWindow& loaded = loadedOrFail(window);
  const RegisteredUnit& unit = controlOrFail(loaded, control);
  if (unit.kind() == Kind::EditBox && property == property::edit_box::kContent) {
    NativeEditBox& box = editBoxOrFail(loaded, control);
    const char* text = value != 0 ? reinterpret_cast<const char*>(value) : "";
    EditBoxState& state = loaded.editBoxes[control];
    state.written = std::string(text);
    state.replacing = true;
    const bool replaced = box.ReplaceText(*state.written);
    state.replacing = false;
    if (!replaced) {
      state.written.reset();
      Fail("The text of " + std::to_string(std::strlen(text)) + " bytes is too long for the " +
           "edit box " + HexId(control) + ".");
    }
    state.announcing = true;
    box.AnnounceChange();
    state.announcing = false;
    return;
  }
  Fail(PropertyProblem(unit, property, "cannot be written"));
}

std::string Runtime::ReadText(WindowId window, UnitId control, int property) {
  LoadedWindow& loaded = loadedOrFail(window);
  const RegisteredUnit& unit = controlOrFail(loaded, control);
  if (unit.kind() == Kind::EditBox && property == property::edit_box::kContent) {
    NativeEditBox& box = editBoxOrFail(loaded, control);
    const EditBoxState& state = loaded.editBoxes[control];
    return state.written ? *state.written : box.Text();
  }
  Fail(PropertyProblem(unit, property, "cannot be read as a text"));
}

int Runtime::ReadInteger(WindowId window, UnitId control, int property) {
  LoadedWindow& loaded = loadedOrFail(window);
  const RegisteredUnit& unit = controlOrFail(loaded, control);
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
    const Selection selection = editBoxOrFail(loaded, control).selection();
    if (property == property::edit_box::kSelStart) return selection.start;
    if (property == property::edit_box::kSelLength) return selection.length;
  }
  Fail(PropertyProblem(unit, property, "cannot be read as a number"));
}

std::uint32_t Runtime::EndProgram() {
  ending_ = true;
  registry_.reset();
  if (Routine routine = std::exchange(endRoutine_, nullptr)) routine();
  loaded_.clear();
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
  auto it = loaded_.find(window);
  if (it == loaded_.end() || !it->second.native) return false;
  LoadedWindow& loaded = it->second;
  const RegisteredWindow& registered = *loaded.registered;

  std::optional<FocusedControl> focused;
  if (auto id = loaded.native->FocusedControl()) {
    if (const RegisteredUnit* unit = registered.unit(*id); unit && *id != kWindowItself) {
      FocusedControl& f = focused.emplace();
      f.id = *id;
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
      const std::vector<FocusUnit> units = focusUnits(window);
      const auto next = NextInTabWalk(units, focused ? std::optional(focused->id) : std::nullopt,
                                      decision.outcome == KeyOutcome::FocusNext);
      if (next) loaded.native->FocusControl(*next);
      break;
    }
    case KeyOutcome::Close:
      loaded.native->RequestClose();
      break;
    case KeyOutcome::Click:
      DeliverEvent(window, decision.unit, event::kClick);
      break;
  }
  return decision.consumed();
}

void Runtime::EditBoxChanged(WindowId window, UnitId unit) {
  auto it = loaded_.find(window);
  if (it == loaded_.end()) return;
  auto box = it->second.editBoxes.find(unit);
  if (box == it->second.editBoxes.end()) return;
  EditBoxState& state = box->second;
  if (state.replacing) return;
  if (!state.announcing) state.written.reset();
  DeliverEvent(window, unit, event::kContentChanged);
}

void Runtime::WindowActivated(WindowId window) {
  auto it = loaded_.find(window);
  if (it == loaded_.end() || !it->second.native) return;
  const std::vector<FocusUnit> units = focusUnits(window);
  if (auto target = FocusOnWindowFocus(units, it->second.remembered)) {
    it->second.native->FocusControl(*target);
  }
}

void Runtime::WindowDeactivated(WindowId window) {
  auto it = loaded_.find(window);
  if (it == loaded_.end() || !it->second.native) return;
  if (auto focused = it->second.native->FocusedControl()) it->second.remembered = focused;
}

void Runtime::NativeWindowDestroyed(WindowId window) {
  auto it = loaded_.find(window);
  if (it == loaded_.end()) return;
  // The native objects are gone already; the wrapper only lets go of them.
  std::unique_ptr<NativeWindow> native = std::move(it->second.native);
  loaded_.erase(it);
  native.reset();
  checkQuitRule();
}

void Runtime::checkQuitRule() {
  if (loaded_.empty() && loopEntered_) binding_.PostQuit(0);
}

const RegisteredWindow* Runtime::registeredWindow(WindowId window) const {
  return registry_ ? registry_->window(window) : nullptr;
}

NativeWindow* Runtime::nativeWindow(WindowId window) {
  auto it = loaded_.find(window);
  return it == loaded_.end() ? nullptr : it->second.native.get();
}

std::vector<FocusUnit> Runtime::focusUnits(WindowId window) const {
  std::vector<FocusUnit> units;
  auto it = loaded_.find(window);
  if (it == loaded_.end()) return units;
  const RegisteredWindow& registered = *it->second.registered;
  for (std::size_t i = 1; i < registered.units.size(); ++i) {
    const UnitDescription& d = *registered.units[i].description;
    units.push_back({d.id, d.kind, d.tabIndex, it->second.native != nullptr, d.visible, !d.disabled,
                     d.tabStop});
  }
  return units;
}

Runtime::LoadedWindow& Runtime::loadedOrFail(WindowId window) {
  auto it = loaded_.find(window);
  if (it == loaded_.end() || !it->second.native) {
    Fail("The window " + HexId(window) + " is not loaded.");
  }
  return it->second;
}

const RegisteredUnit& Runtime::controlOrFail(const LoadedWindow& loaded, UnitId control) {
  const RegisteredUnit* unit =
      control == kWindowItself ? nullptr : loaded.registered->unit(control);
  if (unit == nullptr) {
    Fail("The window " + HexId(loaded.registered->id) + " has no control " + HexId(control) + ".");
  }
  return *unit;
}

NativeEditBox& Runtime::editBoxOrFail(LoadedWindow& loaded, UnitId control) {
  NativeEditBox* box = loaded.native->EditBox(control);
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

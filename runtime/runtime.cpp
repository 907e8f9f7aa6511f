/*
 * Implements the runtime that the application's free functions reach through one current instance.
 * InitRuntime reads the description into the registry. LoadStartupWindow asks the binding for a
 * native window and builds its controls. RunMessageLoop hands control to the binding until quit,
 * and EndProgram releases windows, then the registry, then runs the end routine. Between these
 * calls the binding reports keys, focus, edits, activation and destruction, which become routine
 * calls, focus moves and the quit decision. Every failure goes through Fail, which shows the
 * message and ends the process, so a lookup that returns has found what it sought.
 */
#include "runtime/runtime.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "runtime/application.h"
#include "runtime/hex_id.h"
#include "runtime/kinds.h"

namespace runtime {

// Set by the constructor and cleared by the destructor of that same instance; the free functions
// at the end reach the runtime only through it.
Runtime* Runtime::current_ = nullptr;

std::string Runtime::PropertyProblem(const RegisteredUnit& unit, int property,
                                     const char* problem) {
  const std::string_view name = PropertyName(unit.kind(), property);
  // An empty property name drops the parenthesised part, giving for example "Property 10 of the
  // Button ... cannot be written."
  return "Property " + std::to_string(property) +
         (name.empty() ? "" : " (" + std::string(name) + ")") + " of the " +
         std::string(KindName(unit.kind())) + " " + HexId(unit.id()) + " " + problem + ".";
}

Runtime::Runtime(Binding& binding, const ApplicationDescription& description)
    : binding_(binding), description_(description) {
  // A later Runtime replaces the current one, which is why the destructor clears current_ only
  // while it still points here.
  current_ = this;
}

Runtime::~Runtime() {
  // Loaded windows, which point into registry_, are released first.
  loaded_.clear();
  if (current_ == this) current_ = nullptr;
}

Runtime& Runtime::Current(std::string_view operation) {
  if (current_ == nullptr) {
    FailWithoutWindow(std::string(operation) +
                      " was called while the program has no runtime: before its start or after "
                      "its end.");
  }
  return *current_;
}

void Runtime::InitRuntime() {
  // The program folder is entered before reading; a description that fails the check ends the
  // process through Fail with DescribeProblem's text.
  binding_.EnterProgramFolder();
  Result<Registry> read = Registry::Read(description_);
  if (!read) Fail(read.message());
  registry_.emplace(std::move(*read));
}

void Runtime::SetEndRoutine(Routine routine) { endRoutine_ = routine; }

void Runtime::LoadStartupWindow(WindowId window) {
  // Before InitRuntime there is no registry, and every window counts as absent.
  const RegisteredWindow* registered = registry_ ? registry_->window(window) : nullptr;
  if (registered == nullptr) {
    Fail("The window " + HexId(window) + " is not in the window description.");
  }
  // operator[] creates the entry before the native window exists. Find treats an entry without
  // `native` as not loaded, so reports that arrive for this window during MakeWindow are ignored.
  LoadedWindow& loaded = loaded_[window];
  loaded.registered = registered;
  Result<std::unique_ptr<NativeWindow>> made = binding_.MakeWindow(*registered, *this);
  if (!made) Fail("The window " + HexId(window) + " cannot be created: " + made.message());
  loaded.native = std::move(*made);
  // Controls are built before the window is shown.
  BuildControls(loaded);
  if (registered->windowUnit().description->visible) {
    loaded.native->Show();
    // Activation is reported straight after showing, so the first focus is chosen the same way as
    // on any later activation.
    WindowActivated(window);
  }
}

void Runtime::BuildControls(LoadedWindow& loaded) {
  const std::vector<RegisteredUnit>& units = loaded.registered->units;
  // Visits indices from last down to 1, skipping the window unit at 0. `i-- > 1` tests before
  // decrementing, so with 3 units it visits 2, then 1. A parent is looked up among controls
  // already made, so it must come later in the description than its children.
  for (std::size_t i = units.size(); i-- > 1;) {
    const RegisteredUnit& unit = units[i];
    const UnitDescription& u = *unit.description;
    NativeControl* parent = nullptr;
    // Parent 0 is the window itself, so the control gets no parent control.
    if (u.parent != 0) {
      const auto found = loaded.controls.find(u.parent);
      if (found == loaded.controls.end()) {
        Fail("The control " + HexId(u.id) + " cannot be created: its parent " + HexId(u.parent) +
             " does not exist.");
      }
      parent = found->second;
    }
    Result<NativeControl*> control = loaded.native->MakeControl(unit, parent);
    if (!control) Fail("The control " + HexId(u.id) + " cannot be created: " + control.message());
    loaded.controls[u.id] = *control;
    // The initial text is given to the native box at creation; its exact bytes are kept.
    if (const auto* box = unit.settingsIf<EditBoxSettings>()) {
      // Becomes the box's kept bytes until a user's edit resets them in EditBoxChanged.
      loaded.written[u.id] = std::string(box->content);
    }
  }
  // Stacking order, top to bottom among siblings, is description order.
  std::map<UnitId, NativeControl*> lowestOf;  // by parent
  // `above` holds, per parent, the control placed last. The first child of a parent is placed
  // below null and each next one below its predecessor, so children A, B, C stack A, B, C from the
  // top.
  for (std::size_t i = 1; i < units.size(); ++i) {
    NativeControl* control = loaded.controls.at(units[i].id());
    NativeControl*& above = lowestOf[units[i].description->parent];
    control->PlaceBelow(above);
    above = control;
  }
  // Controls are shown only after all of them are made and stacked.
  for (std::size_t i = 1; i < units.size(); ++i) {
    if (units[i].description->visible) loaded.controls.at(units[i].id())->Show();
  }
}

void Runtime::RunMessageLoop() {
  loopEntered_ = true;
  // loopEntered_ is set first because CheckQuitRule posts quit only once the loop has been
  // entered. With no window loaded the binding's loop is not run and quitCode_ stays 0.
  if (loaded_.empty()) return;
  const Result<int> quitCode = binding_.RunMessageLoop();
  if (!quitCode) Fail("The message loop failed: " + quitCode.message());
  quitCode_ = *quitCode;
}

void Runtime::DeliverEvent(WindowId window, UnitId unit, int event) {
  // No routine runs once the program is ending or before the registry is read.
  if (ending_ || !registry_) return;
  if (Routine routine = registry_->routineFor(window, unit, event)) routine();
}

void Runtime::WriteProperty(WindowId window, UnitId control, int property, int /*element*/,
                            std::uintptr_t value, std::uint32_t /*valueHigh*/) {
  LoadedWindow& loaded = LoadedOrFail(window);
  const RegisteredUnit& unit = ControlOrFail(loaded, control);
  // Only an edit box's content property can be written; `element` and `valueHigh` are not used.
  if (unit.kind() != Kind::EditBox || property != property::edit_box::kContent) {
    Fail(PropertyProblem(unit, property, "cannot be written"));
  }
  NativeEditBox& box = EditBoxOrFail(loaded, control);
  // `value` carries the address of a zero-terminated text; 0 writes an empty text.
  const char* text = value != 0 ? reinterpret_cast<const char*>(value) : "";
  std::optional<std::string>& written = loaded.written[control];
  // Stored before the native write, and reset if that write fails, so the kept bytes are only ever
  // ones the box accepted.
  written = std::string(text);
  if (const Result<void> done = box.WriteContent(*written); !done) {
    written.reset();
    Fail("The text of " + std::to_string(std::strlen(text)) + " bytes is too long for the " +
         "edit box " + HexId(control) + ": " + done.message() + ".");
  }
}

std::uint32_t Runtime::EndProgram() {
  ending_ = true;
  // A window still open here (the loop never ran to its end) goes before the registry that
  // its controls were built from.
  loaded_.clear();
  registry_.reset();
  // std::exchange clears endRoutine_ before the call, so the routine runs at most once.
  if (Routine routine = std::exchange(endRoutine_, nullptr)) routine();
  return static_cast<std::uint32_t>(quitCode_);
}

void Runtime::Fail(const std::string& message) {
  // Setting ending_ stops DeliverEvent from running routines, and clearing endRoutine_ keeps
  // EndProgram from running the end routine after a failure.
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

  // Gathers what RouteKey decides from: the focused control, each button of the window with its
  // visibility, enablement, default flag and caption, the window's key settings and the binding's
  // conventions.
  const std::optional<FocusedControl> focused = FocusedForKeys(*loaded);
  std::vector<KeyButton> buttons;
  for (const RegisteredUnit& unit : registered.units) {
    if (const auto* button = unit.settingsIf<ButtonSettings>()) {
      buttons.push_back({unit.id(), unit.description->visible, !unit.description->disabled,
                         button->buttonType == ButtonType::Default, button->caption});
    }
  }
  const WindowSettings& settings = registered.settings();
  const KeyConventions conventions = binding_.Conventions();
  const KeyDecision decision =
      RouteKey(key,
               {settings.escapeCloses, settings.enterMovesFocus, settings.f1OpensHelp,
                conventions.enterClicksFocusedButton, !conventions.systemClosesOnAltF4},
               focused, buttons);
  switch (decision.outcome) {
    case KeyOutcome::PassOn:
      break;
    case KeyOutcome::FocusNext:
    case KeyOutcome::FocusPrevious: {
      const std::vector<FocusUnit> units = FocusUnits(*loaded);
      const std::optional<UnitId> current = focused ? std::optional(focused->id) : std::nullopt;
      const bool forward = decision.outcome == KeyOutcome::FocusNext;
      // Where the walk would wrap, the key goes on to the window system, which moves the focus
      // out of the window.
      if (conventions.tabLeavesAtEnds && WalkWrapsFrom(units, current, forward)) return false;
      const auto next = NextInTabWalk(units, current, forward);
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
  // Whether the key was consumed comes from the decision; false lets the binding pass the key on.
  return decision.consumed();
}

std::optional<FocusedControl> Runtime::FocusedForKeys(const LoadedWindow& loaded) const {
  NativeControl* control = loaded.native->FocusedControl();
  const RegisteredUnit* unit = control ? loaded.registered->unit(control->Unit()) : nullptr;
  // The window unit, or a native control whose unit is not registered, counts as no focused
  // control.
  if (unit == nullptr || unit->id() == kWindowItself) return std::nullopt;
  FocusedControl focused{
      .id = unit->id(), .kind = unit->kind(), .enabled = !unit->description->disabled};
  if (const auto* box = unit->settingsIf<EditBoxSettings>()) {
    // A multi-line box that can be typed in keeps Enter for itself.
    focused.wantsEnter = box->multiLine && box->inputMode != InputMode::ReadOnly;
  } else if (const auto* button = unit->settingsIf<ButtonSettings>()) {
    focused.defaultButton = button->buttonType == ButtonType::Default;
  }
  return focused;
}

void Runtime::ControlFocusChanged(WindowId window, UnitId unit, bool gained) {
  // Only a gain is recorded, so after a loss lastFocused still names the control for
  // WindowDeactivated to remember.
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
  // Only boxes with a written entry report changes. A user's edit empties the kept bytes but
  // leaves the entry, so later changes are still reported.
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
  // Only a known last focus overwrites `remembered`, so deactivating before any control has gained
  // focus keeps the earlier value.
  if (loaded != nullptr && loaded->lastFocused) loaded->remembered = loaded->lastFocused;
}

void Runtime::NativeWindowDestroyed(WindowId window) {
  auto it = loaded_.find(window);
  if (it == loaded_.end()) return;
  // The native objects are gone already; the wrapper only lets go of them.
  std::unique_ptr<NativeWindow> native = std::move(it->second.native);
  loaded_.erase(it);
  // The entry is already gone from loaded_ while the wrapper is released, so Find no longer
  // returns it.
  native.reset();
  // Losing the last window after the loop has been entered posts quit with code 0.
  CheckQuitRule();
}

void Runtime::CheckQuitRule() {
  if (loaded_.empty() && loopEntered_) binding_.PostQuit(0);
}

std::vector<FocusUnit> Runtime::FocusUnits(const LoadedWindow& loaded) const {
  std::vector<FocusUnit> units;
  const RegisteredWindow& registered = *loaded.registered;
  // Index 0, the window unit, is left out of focus walks. Each unit records whether its control
  // was created, so the walk can skip those that were not.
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
  // A unit without a created control is ignored.
  if (it == loaded.controls.end()) return;
  it->second->TakeFocus(cause);
  if (NativeEditBox* box = it->second->AsEditBox();
      box != nullptr && cause == FocusCause::Keyboard) {
    box->SelectAll();
  }
}

Runtime::LoadedWindow* Runtime::Find(WindowId window) {
  auto it = loaded_.find(window);
  // An entry whose native window is not yet made, or has been moved out, counts as not loaded.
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
  // A control whose native object is not an edit box fails the same way as a missing one.
  NativeEditBox* box = it != loaded.controls.end() ? it->second->AsEditBox() : nullptr;
  if (box == nullptr) Fail("The edit box " + HexId(control) + " has no native window.");
  return *box;
}

// Each free function passes its own name, so the report Current gives when no runtime exists names
// the call.
void InitRuntime() { Runtime::Current("InitRuntime").InitRuntime(); }
void SetEndRoutine(Routine routine) { Runtime::Current("SetEndRoutine").SetEndRoutine(routine); }
void LoadStartupWindow(WindowId window) {
  Runtime::Current("LoadStartupWindow").LoadStartupWindow(window);
}
void RunMessageLoop() { Runtime::Current("RunMessageLoop").RunMessageLoop(); }
void DeliverEvent(WindowId window, UnitId unit, int event) {
  Runtime::Current("DeliverEvent").DeliverEvent(window, unit, event);
}
void WriteProperty(WindowId window, UnitId control, int property, int element, std::uintptr_t value,
                   std::uint32_t valueHigh) {
  Runtime::Current("WriteProperty")
      .WriteProperty(window, control, property, element, value, valueHigh);
}

}  // namespace runtime

// The control runtime: the registry it reads the description into (runtime/registry.h), loaded
// windows and their build, event delivery, property writes, the message loop and the end of the
// program. Platform-free; a Binding does the native work and reports back through Host. What
// tests read of it is the Inspector (tests/support/inspector.h), which no program ships.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/binding.h"
#include "runtime/description.h"
#include "runtime/failure.h"
#include "runtime/focus.h"
#include "runtime/keys.h"
#include "runtime/registry.h"

namespace runtime {

class Runtime final : public Host {
 public:
  Runtime(Binding& binding, const ApplicationDescription& description);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The program's one runtime, which exists from process start to process end. Asked for
  // outside that time, by the application's `operation`, there is none: the failure report
  // then goes to stderr (FailWithoutWindow).
  static Runtime& Current(std::string_view operation);

  // Operations the application calls (runtime/application.h).
  void InitRuntime();
  void SetEndRoutine(Routine routine);
  void LoadStartupWindow(WindowId window);
  void RunMessageLoop();
  void DeliverEvent(WindowId window, UnitId unit, int event) override;
  void WriteProperty(WindowId window, UnitId control, int property, int element,
                     std::uintptr_t value, std::uint32_t valueHigh);

  // The normal end once StartUp has returned; gives the process exit status.
  std::uint32_t EndProgram();
  // Reports the failure in a message box and ends the process with kFailureExitStatus.
  [[noreturn]] void Fail(const std::string& message);

  // Reports from the binding.
  bool HandleKey(WindowId window, const KeyPress& key) override;
  void ControlFocusChanged(WindowId window, UnitId unit, bool gained) override;
  void EditBoxChanged(WindowId window, UnitId unit, bool byUser) override;
  void WindowActivated(WindowId window) override;
  void WindowDeactivated(WindowId window) override;
  void NativeWindowDestroyed(WindowId window) override;

 private:
  friend class Inspector;

  struct LoadedWindow {
    const RegisteredWindow* registered = nullptr;
    std::unique_ptr<NativeWindow> native;
    std::map<UnitId, NativeControl*> controls;  // owned by `native`
    std::optional<UnitId> lastFocused;          // the control that gained the focus last
    std::optional<UnitId> remembered;           // the control focused when the window went inactive
    // Per edit box, the exact bytes last written while the box still shows them; a user's edit
    // drops them.
    std::map<UnitId, std::optional<std::string>> written;
  };

  // Creates the controls from the last unit to the first, stacks them in description order
  // and shows the visible ones.
  void BuildControls(LoadedWindow& loaded);
  std::vector<FocusUnit> FocusUnits(const LoadedWindow& loaded) const;
  std::optional<FocusedControl> FocusedForKeys(const LoadedWindow& loaded) const;
  void Focus(LoadedWindow& loaded, UnitId unit, FocusCause cause);
  LoadedWindow* Find(WindowId window);
  LoadedWindow& LoadedOrFail(WindowId window);
  const RegisteredUnit& ControlOrFail(const LoadedWindow& loaded, UnitId control);
  NativeEditBox& EditBoxOrFail(LoadedWindow& loaded, UnitId control);
  void CheckQuitRule();
  // "Property 10 (Border) of the Button 0x16000003 cannot be written."
  static std::string PropertyProblem(const RegisteredUnit& unit, int property, const char* problem);

  Binding& binding_;
  const ApplicationDescription& description_;
  std::optional<Registry> registry_;
  std::map<WindowId, LoadedWindow> loaded_;
  Routine endRoutine_ = nullptr;
  bool loopEntered_ = false;
  bool ending_ = false;
  int quitCode_ = 0;

  static Runtime* current_;
};

}  // namespace runtime

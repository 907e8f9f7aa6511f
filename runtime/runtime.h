// The control runtime: window registry, loaded windows, event delivery, property access, the
// message loop and the end of the program. Platform-free; a Binding does the native work.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/binding.h"
#include "runtime/description.h"
#include "runtime/focus.h"
#include "runtime/keys.h"
#include "runtime/registry.h"

namespace runtime {

inline constexpr std::uint32_t kFailureExitStatus = 0xFFFFFFFF;

class Runtime {
 public:
  Runtime(Binding& binding, const ApplicationDescription& description);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The program's one runtime; exists from process start to process end.
  static Runtime& Current();

  // Operations the application calls.
  void InitRuntime();
  void SetEndRoutine(Routine routine);
  void LoadStartupWindow(WindowId window);
  void RunMessageLoop();
  void DeliverEvent(WindowId window, UnitId unit, int event);
  void WriteProperty(WindowId window, UnitId control, int property, int element,
                     std::uintptr_t value, std::uint32_t valueHigh);
  std::string ReadText(WindowId window, UnitId control, int property);
  int ReadInteger(WindowId window, UnitId control, int property);

  // The normal end once StartUp has returned; gives the process exit status.
  std::uint32_t EndProgram();
  // Reports the failure in a message box and ends the process with kFailureExitStatus.
  [[noreturn]] void Fail(const std::string& message);

  // Reports from the binding.
  bool HandleKey(WindowId window, const KeyPress& key);  // true when the key is used up
  void EditBoxChanged(WindowId window, UnitId unit);
  void WindowActivated(WindowId window);
  void WindowDeactivated(WindowId window);
  void NativeWindowDestroyed(WindowId window);

  bool ending() const { return ending_; }
  bool loopEntered() const { return loopEntered_; }
  bool hasEndRoutine() const { return endRoutine_ != nullptr; }
  const RegisteredWindow* registeredWindow(WindowId window) const;
  NativeWindow* nativeWindow(WindowId window);
  std::vector<FocusUnit> focusUnits(WindowId window) const;

 private:
  struct EditBoxState {
    bool replacing = false;
    bool announcing = false;
    // The exact bytes last written while the box still shows them; a user's edit drops them.
    std::optional<std::string> written;
  };
  struct LoadedWindow {
    const RegisteredWindow* registered = nullptr;
    std::unique_ptr<NativeWindow> native;
    std::optional<UnitId> remembered;
    std::map<UnitId, EditBoxState> editBoxes;
  };

  LoadedWindow& loadedOrFail(WindowId window);
  const RegisteredUnit& controlOrFail(const LoadedWindow& loaded, UnitId control);
  NativeEditBox& editBoxOrFail(LoadedWindow& loaded, UnitId control);
  void checkQuitRule();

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

// The runtime operations under the names the application uses.
void InitRuntime();
void SetEndRoutine(Routine routine);
void LoadStartupWindow(WindowId window);
void RunMessageLoop();
void DeliverEvent(WindowId window, UnitId unit, int event);
// `value` is wide enough for an address on every platform; `valueHigh` completes eight-byte
// values on platforms where it is not.
void WriteProperty(WindowId window, UnitId control, int property, int element, std::uintptr_t value,
                   std::uint32_t valueHigh);

}  // namespace runtime

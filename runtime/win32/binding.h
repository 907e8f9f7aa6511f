// The Windows binding: windows and controls of the system's user interface, through the wide
// (UTF-16) functions.
#pragma once

#include "runtime/binding.h"
#include "runtime/win32/com_apartment.h"

namespace runtime::win32 {

class Win32Binding : public Binding {
 public:
  void EnterProgramFolder() override;
  // The system's own window procedure closes a window on Alt+F4.
  KeyConventions Conventions() const override { return {.systemClosesOnAltF4 = true}; }
  Result<std::unique_ptr<NativeWindow>> MakeWindow(const RegisteredWindow& window,
                                                   Host& host) override;
  Result<int> RunMessageLoop() override;
  void PostQuit(int code) override;
  void ShowFailure(const std::string& message) override;
  [[noreturn]] void EndProcess(std::uint32_t status) override;

 private:
  ComApartment apartment_;
};

}  // namespace runtime::win32

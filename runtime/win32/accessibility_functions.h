// The system functions behind the accessible objects that controls hand to assistive tools,
// from oleacc, ole32 and oleaut32. They are looked up when a tool first asks for an object
// rather than imported: a start that no tool watches loads none of these libraries, whose
// loading before the program's first line took about 6 ms of a 220 ms start under Wine.
#pragma once

#include <windows.h>

#include <oleacc.h>

#include <array>
#include <memory>

#include "runtime/result.h"

namespace runtime::win32 {

class AccessibilityFunctions {
 public:
  // Loads the libraries from the system folder; a failure naming the first function missing
  // (its library's absence included).
  static Result<std::shared_ptr<const AccessibilityFunctions>> Load();
  // Lets go of the libraries: whoever calls these functions holds this object.
  ~AccessibilityFunctions();
  AccessibilityFunctions(const AccessibilityFunctions&) = delete;
  AccessibilityFunctions& operator=(const AccessibilityFunctions&) = delete;

  decltype(&::CoInitializeEx) coInitializeEx = nullptr;
  decltype(&::CoUninitialize) coUninitialize = nullptr;
  decltype(&::CreateStdAccessibleObject) createStdAccessibleObject = nullptr;
  decltype(&::LresultFromObject) lresultFromObject = nullptr;
  decltype(&::SysAllocStringLen) sysAllocStringLen = nullptr;
  decltype(&::SysFreeString) sysFreeString = nullptr;
  decltype(&::VariantChangeType) variantChangeType = nullptr;

 private:
  AccessibilityFunctions() = default;

  std::array<HMODULE, 3> libraries_{};
};

}  // namespace runtime::win32

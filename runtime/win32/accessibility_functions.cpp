#include "runtime/win32/accessibility_functions.h"

#include <string>

namespace runtime::win32 {
namespace {

// By full path, so that no copy in the program's folder or the current folder is taken.
HMODULE LoadSystemLibrary(const wchar_t* name) {
  std::wstring path(MAX_PATH, L'\0');
  const UINT length = GetSystemDirectoryW(path.data(), static_cast<UINT>(path.size()));
  if (length == 0 || length >= path.size()) return nullptr;
  path.resize(length);
  path += L'\\';
  path += name;
  return LoadLibraryW(path.c_str());
}

template <typename Function>
bool Find(HMODULE library, const char* name, Function& function) {
  if (library == nullptr) return false;
  // Through the generic function pointer type, which converts to any other without a warning.
  function =
      reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
  return function != nullptr;
}

}  // namespace

std::shared_ptr<const AccessibilityFunctions> AccessibilityFunctions::Load() {
  std::shared_ptr<AccessibilityFunctions> functions(new AccessibilityFunctions);
  auto& [ole, automation, accessibility] = functions->libraries_;
  ole = LoadSystemLibrary(L"ole32.dll");
  automation = LoadSystemLibrary(L"oleaut32.dll");
  accessibility = LoadSystemLibrary(L"oleacc.dll");
  AccessibilityFunctions& f = *functions;
  const bool found =
      Find(ole, "CoInitializeEx", f.coInitializeEx) &&
      Find(ole, "CoUninitialize", f.coUninitialize) &&
      Find(accessibility, "CreateStdAccessibleObject", f.createStdAccessibleObject) &&
      Find(accessibility, "LresultFromObject", f.lresultFromObject) &&
      Find(automation, "SysAllocStringLen", f.sysAllocStringLen) &&
      Find(automation, "SysFreeString", f.sysFreeString) &&
      Find(automation, "VariantChangeType", f.variantChangeType);
  if (!found) return nullptr;
  return functions;
}

AccessibilityFunctions::~AccessibilityFunctions() {
  for (auto it = libraries_.rbegin(); it != libraries_.rend(); ++it) {
    if (*it != nullptr) FreeLibrary(*it);
  }
}

}  // namespace runtime::win32

#include "runtime/win32/accessibility_functions.h"

#include <string>
#include <utility>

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

Result<std::shared_ptr<const AccessibilityFunctions>> AccessibilityFunctions::Load() {
  std::shared_ptr<AccessibilityFunctions> functions(new AccessibilityFunctions);
  auto& [ole, automation, accessibility] = functions->libraries_;
  ole = LoadSystemLibrary(L"ole32.dll");
  automation = LoadSystemLibrary(L"oleaut32.dll");
  accessibility = LoadSystemLibrary(L"oleacc.dll");
  AccessibilityFunctions& f = *functions;
  const char* missing = nullptr;  // the first function not found; none is looked up after it
  const auto find = [&missing](HMODULE library, const char* name, auto& function) {
    if (missing == nullptr && !Find(library, name, function)) missing = name;
  };
  find(ole, "CoInitializeEx", f.coInitializeEx);
  find(ole, "CoUninitialize", f.coUninitialize);
  find(accessibility, "CreateStdAccessibleObject", f.createStdAccessibleObject);
  find(accessibility, "LresultFromObject", f.lresultFromObject);
  find(automation, "SysAllocStringLen", f.sysAllocStringLen);
  find(automation, "SysFreeString", f.sysFreeString);
  find(automation, "VariantChangeType", f.variantChangeType);
  if (missing != nullptr) return Failure{std::string("the system has no ") + missing};
  return std::shared_ptr<const AccessibilityFunctions>(std::move(functions));
}

AccessibilityFunctions::~AccessibilityFunctions() {
  for (auto it = libraries_.rbegin(); it != libraries_.rend(); ++it) {
    if (*it != nullptr) FreeLibrary(*it);
  }
}

}  // namespace runtime::win32

// The accessible object of a control whose name comes from the window description rather than
// from a label beside it: the system's standard object for the control answers everything but
// the control's own name. The box answers for itself rather than through the system's
// annotation service, which Wine leaves unimplemented.
#pragma once

#include <windows.h>

#include <string>

namespace runtime::win32 {

// Answers WM_GETOBJECT for the control's client object with one whose name is `name`. False,
// with nothing answered, for any other object or when the standard object cannot be made.
bool AnswerNamedAccessible(HWND hwnd, WPARAM wParam, LPARAM lParam, const std::wstring& name,
                           LRESULT& result);

// How many such objects exist, whoever holds them; they go when their last holder lets go.
int LiveNamedAccessibles();

}  // namespace runtime::win32

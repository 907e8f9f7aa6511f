// The accessible object of a control whose name comes from the window description rather than
// from a label beside it: the system's standard object for the control answers everything but
// the control's own name. The box answers for itself rather than through the system's
// annotation service, which Wine leaves unimplemented.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "runtime/win32/com_apartment.h"
#include "runtime/win32/native_objects.h"

namespace runtime::win32 {

// Answers WM_GETOBJECT for the control's client object with one whose name is `name`, entering
// the COM apartment first. False, with nothing answered, for any other object or when the
// standard object cannot be made. Each such object counts in `objects` until its last holder,
// whoever that is, lets go.
bool AnswerNamedAccessible(HWND hwnd, WPARAM wParam, LPARAM lParam, const std::wstring& name,
                           ComApartment& apartment, std::shared_ptr<NativeObjects> objects,
                           LRESULT& result);

}  // namespace runtime::win32

// The controls this binding makes: a table from kind to the function that makes that kind's
// control (the control's class, in a file of its own, under MakeControlOf). The window looks
// each unit's kind up here.
#pragma once

#include <windows.h>

#include <memory>
#include <span>

#include "runtime/binding.h"
#include "runtime/win32/control.h"

namespace runtime::win32 {

// Makes the unit's control as a child of `parent` with the control identifier `id`.
using ControlFactory = Result<std::unique_ptr<Control>> (*)(Window& owner,
                                                            const RegisteredUnit& unit, HWND parent,
                                                            int id);

std::span<const ControlMaker<ControlFactory>> ControlMakers();

}  // namespace runtime::win32

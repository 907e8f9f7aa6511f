// The controls this binding makes: a table from kind to the function that makes that kind's
// control (the control's class, in a file of its own, under MakeControlOf). The window looks
// each unit's kind up here.
#pragma once

#include <QWidget>
#include <span>

#include "runtime/binding.h"
#include "runtime/qt/control.h"

namespace runtime::qt {

// Makes the unit's control as a child of `parent`; the parent owns it.
using ControlFactory = Result<NativeControl*> (*)(QWidget* parent, const ControlContext& context,
                                                  const RegisteredUnit& unit);

std::span<const ControlMaker<ControlFactory>> ControlMakers();

}  // namespace runtime::qt

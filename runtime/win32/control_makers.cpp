/*
 * Lists the kinds this binding makes, each paired with the factory that builds its control class
 * and native control.
 */
#include "runtime/win32/control_makers.h"

#include "runtime/win32/button.h"
#include "runtime/win32/edit_box.h"

namespace runtime::win32 {
namespace {

constexpr ControlMaker<ControlFactory> kMakers[] = {
    {Kind::EditBox, &MakeControlOf<EditBox>},
    {Kind::Button, &MakeControlOf<Button>},
};

}  // namespace

std::span<const ControlMaker<ControlFactory>> ControlMakers() { return kMakers; }

}  // namespace runtime::win32

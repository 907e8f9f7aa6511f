/*
 * Holds one maker per control kind, edit box and button, each building its class through
 * MakeControlOf; ControlMakers exposes the table.
 */
#include "runtime/qt/control_makers.h"

#include "runtime/qt/button.h"
#include "runtime/qt/edit_box.h"

namespace runtime::qt {
namespace {

constexpr ControlMaker<ControlFactory> kMakers[] = {
    {Kind::EditBox, &MakeControlOf<EditBox>},
    {Kind::Button, &MakeControlOf<Button>},
};

}  // namespace

std::span<const ControlMaker<ControlFactory>> ControlMakers() { return kMakers; }

}  // namespace runtime::qt

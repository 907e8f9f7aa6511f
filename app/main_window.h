// Identifiers of the main window and its controls, and the application's window description.
#pragma once

#include "runtime/application.h"

namespace app {

inline constexpr runtime::WindowId kMainWindow = 0x52010001;
inline constexpr runtime::UnitId kMainWindowUnit = 0x06010000;

inline constexpr runtime::UnitId kEditBox1 = 0x16010002;  // the display box
inline constexpr runtime::UnitId kButton2 = 0x16010004;
inline constexpr runtime::UnitId kButton3 = 0x16010005;
inline constexpr runtime::UnitId kButton4 = 0x16010006;
inline constexpr runtime::UnitId kButton6 = 0x16010009;
inline constexpr runtime::UnitId kButton7 = 0x1601000A;
inline constexpr runtime::UnitId kButton8 = 0x1601000E;
inline constexpr runtime::UnitId kButton9 = 0x16010010;
inline constexpr runtime::UnitId kButton10 = 0x16010011;
inline constexpr runtime::UnitId kButton11 = 0x16010012;
inline constexpr runtime::UnitId kEditBox2 = 0x1601001C;

const runtime::ApplicationDescription& MainDescription();

}  // namespace app

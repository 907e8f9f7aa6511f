// Identifiers, property and event numbers shared by the runtime and the application.
#pragma once

#include <cstdint>

namespace runtime {

using WindowId = std::uint32_t;
using UnitId = std::uint32_t;

// Unit identifier that stands for the window itself in event delivery.
inline constexpr UnitId kWindowItself = 0;

// Properties 0..7 are common to every kind.
namespace property {
inline constexpr int kLeft = 0;
inline constexpr int kTop = 1;
inline constexpr int kWidth = 2;
inline constexpr int kHeight = 3;
inline constexpr int kDisabled = 6;

namespace edit_box {
inline constexpr int kContent = 8;
inline constexpr int kSelStart = 24;
inline constexpr int kSelLength = 25;
}  // namespace edit_box
}  // namespace property

namespace event {
inline constexpr int kClick = 0;           // button
inline constexpr int kContentChanged = 0;  // edit box
inline constexpr int kFocusGained = -7;
inline constexpr int kFocusLost = -8;
}  // namespace event

}  // namespace runtime

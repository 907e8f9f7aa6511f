// The read-only window description an application hands to the runtime: windows made of units,
// each unit with its geometry, common flags, event bindings and kind settings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <variant>

#include "runtime/ids.h"

namespace runtime {

using Routine = void (*)();

// A zero-terminated GBK text.
using Text = const char*;

// Raw bytes of a picture, font record or similar blob; empty when data is null.
struct Bytes {
  const unsigned char* data = nullptr;
  std::size_t size = 0;
};

// 0x00BBGGRR; kButtonFace stands for the window system's button-face colour.
using Colour = std::uint32_t;
inline constexpr Colour kButtonFace = 0xFF000000;

struct WindowSettings {
  Text title = "";
  int border = 2;
  Colour backColour = kButtonFace;
  Bytes backPicture{};
  int backPictureLayout = 1;
  Bytes backMusic{};
  int musicPlayMode = 0;
  bool controlBox = true;
  bool maxButton = false;
  bool minButton = false;
  int startPosition = 1;
  bool movable = true;
  Bytes icon{};
  bool enterMovesFocus = false;
  bool escapeCloses = true;
  bool f1OpensHelp = false;
  Text helpFile = "";
  int helpContext = 0;
  bool showInTaskbar = true;
  bool dragAnywhere = false;
  int shape = 0;
  bool alwaysOnTop = false;
  bool keepTitleActive = false;
  Text className = "";
};

struct EditBoxSettings {
  Text content = "";
  int border = 1;
  Colour textColour = 0x000000;
  Colour backColour = 0xFFFFFF;
  Bytes font{};
  bool hideSelection = true;
  int maxLength = 0;
  bool multiLine = false;
  int scrollBars = 0;
  int horizontalAlignment = 0;
  int inputMode = 0;
  Text passwordChar = "*";
  int caseConversion = 0;
  int spinnerMode = 0;
  int spinnerMin = 0;
  int spinnerMax = 100;
  int selStart = 0;
  int selLength = 0;
  Text dataSource = "";
  Text dataColumn = "";
};

struct ButtonSettings {
  Bytes picture{};
  int buttonType = 0;
  Text caption = "\xB0\xB4\xC5\xA5";  // 按钮, the kind's Chinese name
  int horizontalAlignment = 1;
  int verticalAlignment = 1;
  Bytes font{};
};

// A kind-settings record as stored in the description. An empty record (monostate) leaves
// every property of the kind at its default. A record of a newer format than the runtime
// knows, or of another kind than its unit, cannot be read.
inline constexpr std::uint16_t kSettingsFormat = 1;

struct SettingsRecord {
  std::uint16_t format = kSettingsFormat;
  std::variant<std::monostate, WindowSettings, EditBoxSettings, ButtonSettings> values{};
};

struct EventBinding {
  int event = 0;
  Routine routine = nullptr;  // null: no handler
};

struct Geometry {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct UnitDescription {
  UnitId id = 0;
  Kind kind = Kind::Window;
  Text name = "";
  Text remark = "";
  Geometry geometry{};
  UnitId parent = 0;
  int mousePointer = 0;
  Text tag = "";
  bool visible = true;
  bool disabled = false;
  bool tabStop = false;
  int tabIndex = 0;
  UnitId eventSource = 0;
  std::span<const EventBinding> bindings{};
  SettingsRecord settings{};
};

// The first unit is the window unit; every further unit is one control.
struct WindowDescription {
  WindowId id = 0;
  std::span<const UnitDescription> units{};
};

struct ApplicationDescription {
  std::span<const WindowDescription> windows{};
};

}  // namespace runtime

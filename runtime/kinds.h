// The kinds' names and their numbered properties and events.
#pragma once

#include <array>
#include <string_view>

#include "runtime/ids.h"

namespace runtime {

// Properties 0 to 7, common to every kind.
inline constexpr std::array<std::string_view, 8> kCommonProperties = {
    "Left", "Top", "Width", "Height", "Tag", "Visible", "Disabled", "MousePointer",
};

// Each kind's own properties, from number 8 up.
inline constexpr std::array<std::string_view, 24> kWindowOwnProperties = {
    "Title",
    "Border",
    "BackColour",
    "BackPicture",
    "BackPictureLayout",
    "BackMusic",
    "MusicPlayMode",
    "ControlBox",
    "MaxButton",
    "MinButton",
    "StartPosition",
    "Movable",
    "Icon",
    "EnterMovesFocus",
    "EscapeCloses",
    "F1OpensHelp",
    "HelpFile",
    "HelpContext",
    "ShowInTaskbar",
    "DragAnywhere",
    "Shape",
    "AlwaysOnTop",
    "KeepTitleActive",
    "ClassName",
};

inline constexpr std::array<std::string_view, 21> kEditBoxOwnProperties = {
    "Content",       "Border",       "TextColour",     "BackColour",  "Font",
    "HideSelection", "MaxLength",    "MultiLine",      "ScrollBars",  "HorizontalAlignment",
    "InputMode",     "PasswordChar", "CaseConversion", "SpinnerMode", "SpinnerMin",
    "SpinnerMax",    "SelStart",     "SelLength",      "SelText",     "DataSource",
    "DataColumn",
};

inline constexpr std::array<std::string_view, 6> kButtonOwnProperties = {
    "Picture", "ButtonType", "Caption", "HorizontalAlignment", "VerticalAlignment", "Font",
};

static_assert(8 + kWindowOwnProperties.size() == PropertyCount(Kind::Window));
static_assert(8 + kEditBoxOwnProperties.size() == PropertyCount(Kind::EditBox));
static_assert(8 + kButtonOwnProperties.size() == PropertyCount(Kind::Button));

// The kinds' English names.
constexpr std::string_view KindName(Kind kind) {
  switch (kind) {
    case Kind::Window:
      return "window";
    case Kind::EditBox:
      return "EditBox";
    case Kind::Button:
      return "Button";
  }
  return "unknown kind";
}

// "" for a number the kind does not have.
constexpr std::string_view PropertyName(Kind kind, int number) {
  if (number < 0 || number >= PropertyCount(kind)) return "";
  if (number < 8) return kCommonProperties[number];
  const auto own = static_cast<std::size_t>(number - 8);
  switch (kind) {
    case Kind::Window:
      return kWindowOwnProperties[own];
    case Kind::EditBox:
      return kEditBoxOwnProperties[own];
    case Kind::Button:
      return kButtonOwnProperties[own];
  }
  return "";
}

}  // namespace runtime

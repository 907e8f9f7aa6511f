// The kinds' names and their numbered properties and events.
#pragma once

#include <array>
#include <string_view>

#include "runtime/ids.h"

namespace runtime {

inline constexpr std::array<std::string_view, 32> kWindowProperties = {"Left",
                                                                       "Top",
                                                                       "Width",
                                                                       "Height",
                                                                       "Tag",
                                                                       "Visible",
                                                                       "Disabled",
                                                                       "MousePointer",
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
                                                                       "ClassName"};

inline constexpr std::array<std::string_view, 29> kEditBoxProperties = {
    "Left",        "Top",           "Width",
    "Height",      "Tag",           "Visible",
    "Disabled",    "MousePointer",  "Content",
    "Border",      "TextColour",    "BackColour",
    "Font",        "HideSelection", "MaxLength",
    "MultiLine",   "ScrollBars",    "HorizontalAlignment",
    "InputMode",   "PasswordChar",  "CaseConversion",
    "SpinnerMode", "SpinnerMin",    "SpinnerMax",
    "SelStart",    "SelLength",     "SelText",
    "DataSource",  "DataColumn"};

inline constexpr std::array<std::string_view, 14> kButtonProperties = {"Left",
                                                                       "Top",
                                                                       "Width",
                                                                       "Height",
                                                                       "Tag",
                                                                       "Visible",
                                                                       "Disabled",
                                                                       "MousePointer",
                                                                       "Picture",
                                                                       "ButtonType",
                                                                       "Caption",
                                                                       "HorizontalAlignment",
                                                                       "VerticalAlignment",
                                                                       "Font"};

static_assert(kWindowProperties.size() == PropertyCount(Kind::Window));
static_assert(kEditBoxProperties.size() == PropertyCount(Kind::EditBox));
static_assert(kButtonProperties.size() == PropertyCount(Kind::Button));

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
  auto pick = [number](const auto& table) -> std::string_view {
    return number >= 0 && static_cast<std::size_t>(number) < table.size() ? table[number] : "";
  };
  switch (kind) {
    case Kind::Window:
      return pick(kWindowProperties);
    case Kind::EditBox:
      return pick(kEditBoxProperties);
    case Kind::Button:
      return pick(kButtonProperties);
  }
  return "";
}

}  // namespace runtime

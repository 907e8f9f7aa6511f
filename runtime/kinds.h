// What the core knows of each kind, one row per kind; everything else about kinds is derived from
// these rows: the settings a description may store and the registry resolves, the description
// check of a settings record, the names failure reports give, and the focus rules' candidates.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

#include "runtime/settings.h"

namespace runtime {

// The kind numbers the window description stores.
enum class Kind : std::uint16_t {
  Window = 1,
  EditBox = 2,
  Button = 3,
};

// Properties 0 to 7, common to every kind.
inline constexpr std::array<std::string_view, 8> kCommonProperties = {
    "Left", "Top", "Width", "Height", "Tag", "Visible", "Disabled", "MousePointer",
};

// A row: the kind's number, its English name, whether its controls take the keyboard focus,
// the record of its own settings, and its own properties' names from number 8 up.

struct WindowKind {
  static constexpr Kind kKind = Kind::Window;
  static constexpr std::string_view kName = "window";
  static constexpr bool kTakesFocus = false;
  using Settings = WindowSettings;
  static constexpr std::array<std::string_view, 24> kOwnProperties = {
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
};

struct EditBoxKind {
  static constexpr Kind kKind = Kind::EditBox;
  static constexpr std::string_view kName = "EditBox";
  static constexpr bool kTakesFocus = true;
  using Settings = EditBoxSettings;
  static constexpr std::array<std::string_view, 21> kOwnProperties = {
      "Content",       "Border",       "TextColour",     "BackColour",  "Font",
      "HideSelection", "MaxLength",    "MultiLine",      "ScrollBars",  "HorizontalAlignment",
      "InputMode",     "PasswordChar", "CaseConversion", "SpinnerMode", "SpinnerMin",
      "SpinnerMax",    "SelStart",     "SelLength",      "SelText",     "DataSource",
      "DataColumn",
  };
};

struct ButtonKind {
  static constexpr Kind kKind = Kind::Button;
  static constexpr std::string_view kName = "Button";
  static constexpr bool kTakesFocus = true;
  using Settings = ButtonSettings;
  static constexpr std::array<std::string_view, 6> kOwnProperties = {
      "Picture", "ButtonType", "Caption", "HorizontalAlignment", "VerticalAlignment", "Font",
  };
};

template <typename... Rows>
struct KindTable {
  // A settings record as the description stores it: empty (every setting at the kind's
  // default) or one kind's settings.
  using Stored = std::variant<std::monostate, typename Rows::Settings...>;
  // A unit's settings with every value filled in.
  using Resolved = std::variant<typename Rows::Settings...>;

  // Gives f(row) for the row of `kind`, `otherwise` for a kind without a row.
  template <typename Answer, typename F>
  static constexpr Answer ForKind(Kind kind, Answer otherwise, F f) {
    Answer answer = otherwise;
    (void)((Rows::kKind == kind && ((answer = f(Rows{})), true)) || ...);
    return answer;
  }
};

// Every kind the core knows, in kind-number order.
using Kinds = KindTable<WindowKind, EditBoxKind, ButtonKind>;

using StoredSettings = Kinds::Stored;
using ResolvedSettings = Kinds::Resolved;

constexpr bool IsKnownKind(Kind kind) {
  return Kinds::ForKind(kind, false, [](auto) { return true; });
}

// Number of numbered properties of the kind, the common ones included; 0 for an unknown kind.
constexpr int PropertyCount(Kind kind) {
  return Kinds::ForKind(kind, 0, [](auto row) {
    return static_cast<int>(kCommonProperties.size() + row.kOwnProperties.size());
  });
}

constexpr bool TakesFocus(Kind kind) {
  return Kinds::ForKind(kind, false, [](auto row) { return row.kTakesFocus; });
}

// The kind's English name.
constexpr std::string_view KindName(Kind kind) {
  return Kinds::ForKind(kind, std::string_view("unknown kind"), [](auto row) { return row.kName; });
}

// "" for a number the kind does not have.
constexpr std::string_view PropertyName(Kind kind, int number) {
  if (number < 0 || number >= PropertyCount(kind)) return "";
  if (number < 8) return kCommonProperties[static_cast<std::size_t>(number)];
  return Kinds::ForKind(kind, std::string_view(), [number](auto row) {
    return row.kOwnProperties[static_cast<std::size_t>(number - 8)];
  });
}

// True when the stored record is empty or holds the settings of `kind`.
constexpr bool HoldsSettingsOf(const StoredSettings& values, Kind kind) {
  if (std::holds_alternative<std::monostate>(values)) return true;
  return Kinds::ForKind(kind, false, [&values](auto row) {
    return std::holds_alternative<typename decltype(row)::Settings>(values);
  });
}

// The unit's full settings: the stored record, or the kind's defaults for an empty one. Call it
// for a known kind whose record HoldsSettingsOf it.
constexpr ResolvedSettings ResolveSettings(const StoredSettings& values, Kind kind) {
  return Kinds::ForKind(kind, ResolvedSettings{}, [&values](auto row) -> ResolvedSettings {
    using Settings = typename decltype(row)::Settings;
    if (const auto* stored = std::get_if<Settings>(&values)) return *stored;
    return Settings{};
  });
}

}  // namespace runtime

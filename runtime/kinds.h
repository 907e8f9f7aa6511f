// What the core knows of each kind, one row per kind; everything else about kinds is derived from
// these rows: the settings a description may store and the registry resolves, the description
// check of a settings record, the names failure reports give, and the focus rules' candidates.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>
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

// A row: the kind's number, its English name, whether its controls take the keyboard focus and
// its own properties' names, from number 8 up; its type names the record of its own settings.
template <typename SettingsRecord, std::size_t ownCount>
struct KindRow {
  using Settings = SettingsRecord;
  Kind kind;
  std::string_view name;
  bool takesFocus;
  std::array<std::string_view, ownCount> ownProperties;
};

inline constexpr KindRow<WindowSettings, 24> kWindowKind{
    .kind = Kind::Window,
    .name = "window",
    .takesFocus = false,
    .ownProperties = {"Title",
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
                      "ClassName"},
};

inline constexpr KindRow<EditBoxSettings, 21> kEditBoxKind{
    .kind = Kind::EditBox,
    .name = "EditBox",
    .takesFocus = true,
    .ownProperties =
        {"Content",       "Border",       "TextColour",     "BackColour",  "Font",
         "HideSelection", "MaxLength",    "MultiLine",      "ScrollBars",  "HorizontalAlignment",
         "InputMode",     "PasswordChar", "CaseConversion", "SpinnerMode", "SpinnerMin",
         "SpinnerMax",    "SelStart",     "SelLength",      "SelText",     "DataSource",
         "DataColumn"},
};

inline constexpr KindRow<ButtonSettings, 6> kButtonKind{
    .kind = Kind::Button,
    .name = "Button",
    .takesFocus = true,
    .ownProperties = {"Picture", "ButtonType", "Caption", "HorizontalAlignment",
                      "VerticalAlignment", "Font"},
};

// The settings record of a row.
template <typename Row>
using SettingsOf = typename std::remove_cvref_t<Row>::Settings;

template <const auto&... rows>
struct KindTable {
  // A settings record as the description stores it: empty (every setting at the kind's
  // default) or one kind's settings.
  using Stored = std::variant<std::monostate, SettingsOf<decltype(rows)>...>;
  // A unit's settings with every value filled in.
  using Resolved = std::variant<SettingsOf<decltype(rows)>...>;

  // Gives f(row) for the row of `kind`, `otherwise` for a kind without a row.
  template <typename Answer, typename F>
  static constexpr Answer ForKind(Kind kind, Answer otherwise, F f) {
    Answer answer = otherwise;
    (void)((rows.kind == kind && ((answer = f(rows)), true)) || ...);
    return answer;
  }
};

// Every kind the core knows.
using Kinds = KindTable<kWindowKind, kEditBoxKind, kButtonKind>;

using StoredSettings = Kinds::Stored;
using ResolvedSettings = Kinds::Resolved;

constexpr bool IsKnownKind(Kind kind) {
  return Kinds::ForKind(kind, false, [](const auto&) { return true; });
}

// Number of numbered properties of the kind, the common ones included; 0 for an unknown kind.
constexpr int PropertyCount(Kind kind) {
  return Kinds::ForKind(kind, 0, [](const auto& row) {
    return static_cast<int>(kCommonProperties.size() + row.ownProperties.size());
  });
}

constexpr bool TakesFocus(Kind kind) {
  return Kinds::ForKind(kind, false, [](const auto& row) { return row.takesFocus; });
}

// The kind's English name.
constexpr std::string_view KindName(Kind kind) {
  return Kinds::ForKind(kind, std::string_view("unknown kind"),
                        [](const auto& row) { return row.name; });
}

// "" for a number the kind does not have.
constexpr std::string_view PropertyName(Kind kind, int number) {
  if (number < 0 || number >= PropertyCount(kind)) return "";
  if (number < 8) return kCommonProperties[static_cast<std::size_t>(number)];
  return Kinds::ForKind(kind, std::string_view(), [number](const auto& row) {
    return row.ownProperties[static_cast<std::size_t>(number - 8)];
  });
}

// True when the stored record is empty or holds the settings of `kind`.
constexpr bool HoldsSettingsOf(const StoredSettings& values, Kind kind) {
  if (std::holds_alternative<std::monostate>(values)) return true;
  return Kinds::ForKind(kind, false, [&values](const auto& row) {
    return std::holds_alternative<SettingsOf<decltype(row)>>(values);
  });
}

// The unit's full settings: the stored record, or the kind's defaults for an empty one. Call it
// for a known kind whose record HoldsSettingsOf it.
constexpr ResolvedSettings ResolveSettings(const StoredSettings& values, Kind kind) {
  return Kinds::ForKind(kind, ResolvedSettings{}, [&values](const auto& row) -> ResolvedSettings {
    using Settings = SettingsOf<decltype(row)>;
    if (const auto* stored = std::get_if<Settings>(&values)) return *stored;
    return Settings{};
  });
}

// The property counts the description format gives each kind.
static_assert(PropertyCount(Kind::Window) == 32);
static_assert(PropertyCount(Kind::EditBox) == 29);
static_assert(PropertyCount(Kind::Button) == 14);

}  // namespace runtime

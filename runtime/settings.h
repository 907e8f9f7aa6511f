// The kinds' own settings as the window description stores them: one record per kind, its coded
// settings as enumerations named for what each code means. A code outside the named ones is
// kept as it was stored, and each setting says what the runtime makes of it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace runtime {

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

// Common property 7: 0 is the pointer the native window normally shows; other values select
// another system pointer or carry a pointer image, which the runtime does not show.
enum class MousePointer : int { Native = 0 };

// Placement of text across a control; any other code places it as the kind's own rule says.
enum class HorizontalAlignment : int { Left = 0, Centre = 1, Right = 2 };
enum class VerticalAlignment : int { Top = 0, Middle = 1, Bottom = 2 };

// The window's frame; a frame other than None carries a caption when the window has a title or
// a control box.
enum class WindowBorder : int {
  None = 0,
  Sizing = 1,
  Fixed = 2,
  SizingToolWindow = 3,  // with the small caption of a tool window
  FixedToolWindow = 4,
  SizingClientEdge = 5,  // with a sunken edge round the client area
  FixedClientEdge = 6,
};

constexpr bool IsSizing(WindowBorder border) {
  return border == WindowBorder::Sizing || border == WindowBorder::SizingToolWindow ||
         border == WindowBorder::SizingClientEdge;
}
constexpr bool HasToolWindowCaption(WindowBorder border) {
  return border == WindowBorder::SizingToolWindow || border == WindowBorder::FixedToolWindow;
}
constexpr bool HasClientEdge(WindowBorder border) {
  return border == WindowBorder::SizingClientEdge || border == WindowBorder::FixedClientEdge;
}

enum class MusicPlayMode : int { Repeat = 0, Once = 1, NotPlayed = 2 };

// Where the window opens. Any code but Centred opens it at the stored Left and Top (a minimised
// or maximised window is placed there before the window system changes its state).
enum class StartPosition : int { AtLeftTop = 0, Centred = 1, Minimised = 2, Maximised = 3 };

// Codes 1 to 29 give shaped windows, which the runtime does not make.
enum class WindowShape : int { Rectangle = 0 };

struct WindowSettings {
  Text title = "";
  WindowBorder border = WindowBorder::Fixed;
  Colour backColour = kButtonFace;
  Bytes backPicture{};
  // A code from 0 to 3 for how the background picture is laid out; the runtime draws no
  // background picture, so no code of it is given a meaning here.
  int backPictureLayout = 1;
  Bytes backMusic{};
  MusicPlayMode musicPlayMode = MusicPlayMode::Repeat;
  bool controlBox = true;
  bool maxButton = false;
  bool minButton = false;
  StartPosition startPosition = StartPosition::Centred;
  bool movable = true;
  Bytes icon{};
  bool enterMovesFocus = false;
  bool escapeCloses = true;
  bool f1OpensHelp = false;
  Text helpFile = "";
  int helpContext = 0;
  bool showInTaskbar = true;
  bool dragAnywhere = false;
  WindowShape shape = WindowShape::Rectangle;
  bool alwaysOnTop = false;
  bool keepTitleActive = false;
  Text className = "";
};

// The box's edge; any other code gives none.
enum class EditBoxBorder : int {
  None = 0,
  Sunken = 1,
  Raised = 2,
  Thin = 3,
  SunkenAndRaised = 4,
  Line = 5,  // a plain one-pixel border
};

// Scroll bars of a multi-line box.
enum class ScrollBars : int { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

constexpr bool HasHorizontal(ScrollBars bars) {
  return bars == ScrollBars::Horizontal || bars == ScrollBars::Both;
}
constexpr bool HasVertical(ScrollBars bars) {
  return bars == ScrollBars::Vertical || bars == ScrollBars::Both;
}

// What the user may type. Codes 3 to 11 restrict the characters or rewrite the text when the
// box loses the focus; the runtime takes them as Any.
enum class InputMode : int { Any = 0, ReadOnly = 1, Password = 2 };

enum class CaseConversion : int { None = 0, ToLower = 1, ToUpper = 2 };

// A spin control beside a one-line box, which the runtime does not make: Steps steps the number
// in the box, EventOnly only raises an event.
enum class SpinnerMode : int { None = 0, Steps = 1, EventOnly = 2 };

struct EditBoxSettings {
  Text content = "";
  EditBoxBorder border = EditBoxBorder::Sunken;
  Colour textColour = 0x000000;
  Colour backColour = 0xFFFFFF;
  Bytes font{};
  bool hideSelection = true;
  int maxLength = 0;
  bool multiLine = false;
  ScrollBars scrollBars = ScrollBars::None;
  HorizontalAlignment horizontalAlignment = HorizontalAlignment::Left;
  InputMode inputMode = InputMode::Any;
  Text passwordChar = "*";
  CaseConversion caseConversion = CaseConversion::None;
  SpinnerMode spinnerMode = SpinnerMode::None;
  int spinnerMin = 0;
  int spinnerMax = 100;
  int selStart = 0;
  int selLength = 0;
  Text dataSource = "";
  Text dataColumn = "";
};

// Any code but Default gives a normal push button.
enum class ButtonType : int { Normal = 0, Default = 1 };

struct ButtonSettings {
  Bytes picture{};
  ButtonType buttonType = ButtonType::Normal;
  Text caption = "\xB0\xB4\xC5\xA5";  // 按钮, the kind's Chinese name
  HorizontalAlignment horizontalAlignment = HorizontalAlignment::Centre;
  VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
  Bytes font{};
};

}  // namespace runtime

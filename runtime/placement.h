// Where a window opens, from its settings and the screen size.
#pragma once

namespace runtime {

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// Outer rectangle centred on a screen; C++ division rounds toward zero, as required, so a
// window wider than the screen starts left of its edge.
constexpr Point CentredOrigin(int screenWidth, int screenHeight, int width, int height) {
  return {(screenWidth - width) / 2, (screenHeight - height) / 2};
}

// StartPosition 1 centres; any other value keeps the stored Left/Top (minimised and maximised
// windows are placed there before the window system changes their state).
constexpr Point WindowOrigin(int startPosition, int left, int top, int screenWidth,
                             int screenHeight, int width, int height) {
  if (startPosition == 1) return CentredOrigin(screenWidth, screenHeight, width, height);
  return {left, top};
}

// The client area inside the frame that the Windows program's window wears at 96 dpi, for a
// program that shows no frame of its own (the page in a browser): a window of `width` by
// `height` outside, by the window's Border setting, with a caption where it has one (a title or
// the control box). Windows' classic metrics, as Wine gives them: a fixed frame of 3 pixels, a
// sizing frame of 4, a caption of 19 (a tool window's of 15), a sunken client edge of 2.
constexpr Size ClientSizeInWindowsFrame(int border, bool caption, int width, int height) {
  if (border == 0) return {width, height};
  const bool sizing = border == 1 || border == 3 || border == 5;
  const bool toolWindow = border == 3 || border == 4;
  const int edge = (sizing ? 4 : 3) + ((border == 5 || border == 6) ? 2 : 0);
  const int captionHeight = caption ? (toolWindow ? 15 : 19) : 0;
  return {width - 2 * edge, height - 2 * edge - captionHeight};
}

}  // namespace runtime

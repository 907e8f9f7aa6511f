// Where a window opens, from its settings and the screen size.
#pragma once

namespace runtime {

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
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

}  // namespace runtime

// Where a window opens, from its settings, the monitor it opens on and the frame around it.
#pragma once

#include "runtime/settings.h"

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

// A monitor's rectangle on the desktop; only the primary one of Windows starts at 0,0.
struct Area {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// How thick a window frame is on each side of the client area.
struct Insets {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const Insets&, const Insets&) = default;
};

constexpr Size Around(Size client, const Insets& frame) {
  return {client.width + frame.left + frame.right, client.height + frame.top + frame.bottom};
}

constexpr Size Within(Size outer, const Insets& frame) {
  return {outer.width - frame.left - frame.right, outer.height - frame.top - frame.bottom};
}

// Outer rectangle centred on a monitor; C++ division rounds toward zero, as required, so a
// window wider than the monitor starts left of its edge.
constexpr Point CentredOrigin(const Area& monitor, Size outer) {
  return {monitor.x + (monitor.width - outer.width) / 2,
          monitor.y + (monitor.height - outer.height) / 2};
}

// The outer rectangle's top-left. Centred centres it on the monitor; any other start position
// keeps the stored Left/Top (minimised and maximised windows are placed there before the window
// system changes their state).
constexpr Point WindowOrigin(StartPosition start, Point stored, const Area& monitor, Size outer) {
  if (start == StartPosition::Centred) return CentredOrigin(monitor, outer);
  return stored;
}

// The scale at which a window `width` pixels wide fits across a view `viewWidth` pixels wide with
// `margin` pixels left on either side: 1 where it fits, smaller where the view is narrower.
constexpr double ScaleToFitWidth(int width, int viewWidth, int margin) {
  if (width <= 0 || viewWidth >= width + 2 * margin) return 1.0;
  const int room = viewWidth - 2 * margin;
  return static_cast<double>(room > 0 ? room : 1) / width;
}

}  // namespace runtime

// The one-line text-area rule of edit boxes: the text area inside the edge is narrowed to exactly
// one line, centred top to bottom; the bands above and below count as border.
#pragma once

namespace runtime {

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  constexpr int height() const { return bottom - top; }
  constexpr bool contains(int x, int y) const {
    return x >= left && x < right && y >= top && y < bottom;
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// `lineHeight` is the height of the text "W" in the box's font.
constexpr Rect OneLineTextArea(const Rect& area, int lineHeight) {
  const int top = area.top + (area.height() - lineHeight) / 2;
  return {area.left, top, area.right, top + lineHeight};
}

}  // namespace runtime

// The program's icon as PNG pictures, among the program's resources: made at build time from
// app/icon/png/ into every executable that builds the window.
#pragma once

#include <cstddef>
#include <span>

namespace runtime::web {

struct IconPicture {
  int size = 0;  // pixels across and down
  std::span<const unsigned char> png;
};

std::span<const IconPicture> ProgramIcon();

}  // namespace runtime::web

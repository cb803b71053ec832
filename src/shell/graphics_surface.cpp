#include "shell/graphics_surface.h"

#include <algorithm>
#include <cstdlib>

#include "platform/cp865.h"
#include "shell/font8x8.h"

namespace zyrak {

int GraphicsSurface::Open() {
  colour_ = 15;
  background_ = 0;
  ClearDevice();
  open_ = true;
  return 0;
}

void GraphicsSurface::ClearDevice() {
  std::fill(picture_.pixels.begin(), picture_.pixels.end(), static_cast<uint8_t>(background_));
  picture_.drawOrder = {};
  picture_.arrowHeads.clear();
}

void GraphicsSurface::ArrowHead(int tipX, int tipY, int leftX, int leftY, int rightX, int rightY) {
  Line(tipX, tipY, leftX, leftY);
  Line(tipX, tipY, rightX, rightY);
  picture_.arrowHeads.push_back({tipX, tipY, leftX, leftY, rightX, rightY, static_cast<uint8_t>(colour_)});
}

// Bresenham's line, written in closed form: step i along the longer axis
// moves the shorter one by i * minor / major rounded to the nearest (halves
// away from the start). That lets the loop start and stop where the longer
// axis enters and leaves the surface, so far-off end points cost nothing.
void GraphicsSurface::Line(int x1, int y1, int x2, int y2) {
  picture_.NoteDrawing(colour_);
  const int64_t dx = std::abs(int64_t{x2} - x1), dy = std::abs(int64_t{y2} - y1);
  const int sx = x2 < x1 ? -1 : 1, sy = y2 < y1 ? -1 : 1;
  const bool xMajor = dx >= dy;
  const int64_t major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
  const int64_t start = xMajor ? x1 : y1;
  const int step = xMajor ? sx : sy;
  const int64_t limit = xMajor ? kSurfaceWidth : kSurfaceHeight;

  // Steps i in [first, last] keep the longer axis inside 0..limit-1.
  int64_t first = 0, last = major;
  if (step > 0) {
    first = std::max(first, -start);
    last = std::min(last, limit - 1 - start);
  } else {
    first = std::max(first, start - (limit - 1));
    last = std::min(last, start);
  }
  for (int64_t i = first; i <= last; ++i) {
    // 2 * i * minor passes 2^63 for end points far off the surface.
    const __int128 twice = static_cast<__int128>(2) * i * minor + major;
    const int64_t offset = major == 0 ? 0 : static_cast<int64_t>(twice / (2 * static_cast<__int128>(major)));
    const int64_t a = start + step * i;
    if (xMajor)
      Plot(a, y1 + sy * offset);
    else
      Plot(x1 + sx * offset, a);
  }
}

void GraphicsSurface::OutTextXY(int x, int y, std::string_view utf8) {
  picture_.NoteDrawing(colour_);
  const std::string text = Utf8ToCp865(utf8);
  int64_t left = x;
  for (unsigned char code : text) {
    if (left >= kSurfaceWidth) break;
    if (const uint8_t* rows = Font8x8Glyph(code)) {
      for (int row = 0; row < kFontCellSize; ++row)
        for (int column = 0; column < kFontCellSize; ++column)
          if (rows[row] & (0x80 >> column)) Plot(left + column, int64_t{y} + row);
    }
    left += kFontCellSize;
  }
}

}  // namespace zyrak

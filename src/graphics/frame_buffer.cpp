/*
 * Draws lines into the picture kept as program state and passes it to the back-end. BufferLine
 * only changes that picture; ShowPicture hands it over, so a caller can erase and redraw in
 * between. EnterPictureMode clears the picture before showing it, and LeavePictureMode tells the
 * back-end to leave it.
 */
#include "graphics/frame_buffer.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace zyrak {

void FrameBuffer::Clear() {
  std::fill(picture_.pixels.begin(), picture_.pixels.end(), 0);
  picture_.drawOrder = {};
}

void FrameBuffer::BufferLine(int x1, int y1, int x2, int y2) {
  picture_.NoteDrawing(drawColour_);
  if (x1 == x2) {
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) Plot(x1, y);
    return;
  }
  if (y1 == y2) {
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) Plot(x, y1);
    return;
  }
  const bool xMajor = std::abs(x2 - x1) >= std::abs(y2 - y1);
  // Work in (major, minor) coordinates.
  int a1 = xMajor ? x1 : y1, b1 = xMajor ? y1 : x1;
  int a2 = xMajor ? x2 : y2, b2 = xMajor ? y2 : x2;
  if (a1 > a2) {
    std::swap(a1, a2);
    std::swap(b1, b2);
  }
  const int major = a2 - a1;
  const int minor = std::abs(b2 - b1);
  const int minorStep = b2 > b1 ? 1 : -1;
  // Integer midpoint test: d at or above 0 moves the minor coordinate too. From (0,0) to (4,2) d
  // starts at 0 and the points are (0,0), (1,1), (2,1), (3,2), (4,2).
  int d = 2 * minor - major;
  int a = a1, b = b1;
  const auto plot = [&] { xMajor ? Plot(a, b) : Plot(b, a); };
  plot();
  while (a < a2) {
    ++a;
    if (d >= 0) {
      b += minorStep;
      d += 2 * (minor - major);
    } else {
      d += 2 * minor;
    }
    plot();
  }
}

void EnterPictureMode(Program& program) {
  FrameBuffer& frame = program.State<FrameBuffer>();
  frame.Clear();
  program.console.backend().ShowPicture(frame.picture());
}

void ShowPicture(Program& program) {
  program.console.backend().ShowPicture(program.State<FrameBuffer>().picture());
}

void LeavePictureMode(Program& program) { program.console.backend().LeavePicture(); }

}  // namespace zyrak

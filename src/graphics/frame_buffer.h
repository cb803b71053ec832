// The 320 x 200 off-screen picture of the wire-frame viewer: lines are drawn
// into it and the whole picture is shown at once.
#pragma once

#include <cstdint>

#include "platform/backend.h"
#include "shell/program.h"

namespace zyrak {

inline constexpr int kFrameWidth = 320;
inline constexpr int kFrameHeight = 200;

class FrameBuffer : public ProgramState {
 public:
  FrameBuffer() : picture_(kFrameWidth, kFrameHeight) {}

  void Clear();
  void SetDrawColour(uint8_t colour) { drawColour_ = colour; }
  uint8_t DrawColour() const { return drawColour_; }

  // A line in the draw colour, both end points included. Columns and rows are
  // filled straight; any other line is a midpoint line, whose ends are taken
  // so that the major coordinate rises (a tie in extent goes to x). Points off
  // the picture are left out.
  void BufferLine(int x1, int y1, int x2, int y2);

  const Picture& picture() const { return picture_; }
  uint8_t at(int x, int y) const { return picture_.at(x, y); }

 private:
  void Plot(int x, int y) {
    if (x >= 0 && x < kFrameWidth && y >= 0 && y < kFrameHeight) picture_.at(x, y) = drawColour_;
  }

  Picture picture_;
  uint8_t drawColour_ = 15;
};

// The picture in place of the text screen, cleared.
void EnterPictureMode(Program& program);
// The picture as it stands now.
void ShowPicture(Program& program);
// The text screen again.
void LeavePictureMode(Program& program);

}  // namespace zyrak

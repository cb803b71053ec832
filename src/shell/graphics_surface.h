// The 640 x 480 16-colour drawing surface of the plane plot, the polynomial
// graph and the picture prompts: a picture of palette indexes in memory that
// the back-end shows on request.
#pragma once

#include <string_view>

#include "platform/backend.h"
#include "shell/program.h"

namespace zyrak {

inline constexpr int kSurfaceWidth = 640;
inline constexpr int kSurfaceHeight = 480;

class GraphicsSurface : public ProgramState {
 public:
  GraphicsSurface() : picture_(kSurfaceWidth, kSurfaceHeight) {}

  // Sets the defaults (colour White, background Black, text left to right
  // from its top left corner) and clears the surface. Always succeeds: 0.
  int Open();
  void Close() { open_ = false; }
  bool IsOpen() const { return open_; }

  // Colours are the 16 standard ones; higher bits are ignored.
  void SetBkColor(int colour) { background_ = colour & 0x0F; }
  void SetColor(int colour) { colour_ = colour & 0x0F; }
  int Color() const { return colour_; }
  int BkColor() const { return background_; }

  // The whole surface in the background colour.
  void ClearDevice();
  // A solid one-pixel line with both end points; points off the surface are
  // left out.
  void Line(int x1, int y1, int x2, int y2);
  // An arrowhead in the current colour: lines from the tip to the two ends,
  // kept with the picture as its arrowhead.
  void ArrowHead(int tipX, int tipY, int leftX, int leftY, int rightX, int rightY);
  // UTF-8 text in the 8 x 8 font, its top left corner at (x, y), 8 pixels a
  // character; only the glyphs' pixels are drawn.
  void OutTextXY(int x, int y, std::string_view utf8);

  const Picture& picture() const { return picture_; }

 private:
  void Plot(int64_t x, int64_t y) {
    if (x >= 0 && x < kSurfaceWidth && y >= 0 && y < kSurfaceHeight)
      picture_.at(static_cast<int>(x), static_cast<int>(y)) = static_cast<uint8_t>(colour_);
  }

  Picture picture_;
  int colour_ = 15;
  int background_ = 0;
  bool open_ = false;
};

}  // namespace zyrak

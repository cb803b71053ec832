// What the window shows, worked out as pixels without any window: the text
// screen drawn from its cells with the console font, the cursor and the
// blinking as the VGA shows them, and a picture (the text screen's 640 x 400
// pixels, the 640 x 480 surface, the 320 x 200 picture) stretched over one
// 4 : 3 frame of 640 x 480 pixels times a scale, as one monitor shows them
// all. At a whole scale pixels are repeated, never blended; at any other
// they are averaged over each frame pixel, never dropped.
#pragma once

#include <cstdint>

#include "platform/backend.h"
#include "platform/pixels/console_font.h"
#include "platform/pixels/vga_palette.h"

namespace zyrak {

inline constexpr int kDisplayWidth = 640;  // the 4 : 3 display, the frame at scale 1
inline constexpr int kDisplayHeight = 480;
inline constexpr int kTextPixelWidth = kScreenColumns * kGlyphWidth;  // 640
inline constexpr int kTextPixelHeight = kScreenRows * kGlyphHeight;   // 400

// The VGA counts frames at about 70 a second; the cursor is on for 8 frames
// and off for 8, blinking text shown for 16 and hidden for 16.
inline constexpr uint64_t kVgaFramesPerKilosecond = 70086;
inline constexpr uint64_t kCursorBlinkFrames = 8;
inline constexpr uint64_t kTextBlinkFrames = 16;

struct BlinkPhase {
  bool cursorOn = true;
  bool textOn = true;
  friend bool operator==(const BlinkPhase&, const BlinkPhase&) = default;
};

// The phases `ms` milliseconds after the display started.
BlinkPhase BlinkPhaseAt(uint64_t ms);

// What blinks on a screen: its cursor (while shown), its blinking cells.
struct Blinking {
  bool cursor = false;
  bool text = false;
  bool any() const { return cursor || text; }
};
Blinking BlinkingOf(const TextScreen& screen);

// The first millisecond after `ms` at which what blinks on the screen
// changes its look.
uint64_t NextBlinkChange(uint64_t ms, Blinking blinking);

// The cursor covers these rows of its cell (of 0-15), in the cell's text
// colour: the underline the VGA makes of scan lines 6 to 7 of 8.
inline constexpr int kCursorFirstRow = 13;
inline constexpr int kCursorLastRow = 14;

// The text screen as 640 x 400 palette indexes into `out` (resized to fit).
void DrawTextScreen(const TextScreen& screen, const ConsoleFont& font, BlinkPhase phase, Picture& out);

// The largest whole scale at which the frame fits a window of that size;
// 1 when even that does not fit.
int FrameScale(int windowWidth, int windowHeight);

// The frame's size in pixels: 640 x 480 times a scale.
struct FrameSize {
  int width = kDisplayWidth;
  int height = kDisplayHeight;
  // The frame is 640 x 480 times a whole number.
  bool whole() const {
    return width % kDisplayWidth == 0 && height * kDisplayWidth == width * kDisplayHeight;
  }
  // The smallest whole scale at which the frame is at least this large.
  int wholeScaleAbove() const;
  friend bool operator==(const FrameSize&, const FrameSize&) = default;
};

// The frame in an output of that many pixels: the largest 4 : 3 frame that
// fits, at whatever scale that is (a pixel wider or higher where that
// centres it on whole pixels).
FrameSize FrameSizeFor(int outputWidth, int outputHeight);

// `source` over the whole frame at `scale`: frame pixel (x, y) shows source
// pixel (x * w / (640 scale), y * h / (480 scale)). Writes 640 scale x 480
// scale pixels, rows `pitch` pixels apart.
void ScaleToFrame(const Picture& source, int scale, uint32_t* pixels, int pitch);

// `source` over a frame of any size: at a whole scale as ScaleToFrame draws
// it; otherwise as if drawn so at the next whole scale above and shrunk to
// the size by averaging the colours over each frame pixel's area, so that
// every row and column of the source, one-pixel strokes included, leaves
// its ink. Writes size.width x size.height pixels, rows `pitch` apart.
void FitToFrame(const Picture& source, FrameSize size, uint32_t* pixels, int pitch);

}  // namespace zyrak

#include "platform/pixels/frame_renderer.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace zyrak {

namespace {

uint64_t VgaFrame(uint64_t ms) { return ms * kVgaFramesPerKilosecond / 1000000; }

// The first millisecond at which the frame count reaches `frame`.
uint64_t FrameStart(uint64_t frame) {
  return (frame * 1000000 + kVgaFramesPerKilosecond - 1) / kVgaFramesPerKilosecond;
}

uint64_t NextMultipleAfter(uint64_t frame, uint64_t step) { return (frame / step + 1) * step; }

}  // namespace

BlinkPhase BlinkPhaseAt(uint64_t ms) {
  const uint64_t frame = VgaFrame(ms);
  return {.cursorOn = (frame / kCursorBlinkFrames) % 2 == 0, .textOn = (frame / kTextBlinkFrames) % 2 == 0};
}

Blinking BlinkingOf(const TextScreen& screen) {
  Blinking blinking;
  blinking.cursor = screen.cursorVisible && screen.cursorColumn >= 1 &&
                    screen.cursorColumn <= kScreenColumns && screen.cursorRow >= 1 &&
                    screen.cursorRow <= kScreenRows;
  blinking.text =
      std::any_of(screen.cells.begin(), screen.cells.end(), [](const Cell& c) { return c.attr & 0x80; });
  return blinking;
}

uint64_t NextBlinkChange(uint64_t ms, Blinking blinking) {
  // The text's changes fall on the cursor's, so the cursor's step serves both.
  const uint64_t step = blinking.cursor ? kCursorBlinkFrames : kTextBlinkFrames;
  return std::max(FrameStart(NextMultipleAfter(VgaFrame(ms), step)), ms + 1);
}

void DrawTextScreen(const TextScreen& screen, const ConsoleFont& font, BlinkPhase phase, Picture& out) {
  if (out.width != kTextPixelWidth || out.height != kTextPixelHeight)
    out = Picture(kTextPixelWidth, kTextPixelHeight);
  const Blinking blinking = BlinkingOf(screen);
  for (int row = 0; row < kScreenRows; ++row) {
    for (int column = 0; column < kScreenColumns; ++column) {
      const Cell cell = screen.cells[row * kScreenColumns + column];
      const uint8_t fg = cell.attr & 0x0F, bg = (cell.attr >> 4) & 0x07;
      const bool hidden = (cell.attr & 0x80) && !phase.textOn;
      const bool cursorHere = blinking.cursor && phase.cursorOn && column == screen.cursorColumn - 1 &&
                              row == screen.cursorRow - 1;
      const auto& glyph = font.rows[cell.ch];
      for (int y = 0; y < kGlyphHeight; ++y) {
        uint8_t bits = hidden ? 0 : glyph[y];
        if (cursorHere && y >= kCursorFirstRow && y <= kCursorLastRow) bits = 0xFF;
        uint8_t* pixel = &out.at(column * kGlyphWidth, row * kGlyphHeight + y);
        for (int x = 0; x < kGlyphWidth; ++x) pixel[x] = (bits >> (7 - x)) & 1 ? fg : bg;
      }
    }
  }
}

int FrameScale(int windowWidth, int windowHeight) {
  return std::max(1, std::min(windowWidth / kDisplayWidth, windowHeight / kDisplayHeight));
}

void ScaleToFrame(const Picture& source, int scale, uint32_t* pixels, int pitch) {
  const int width = kDisplayWidth * scale, height = kDisplayHeight * scale;
  uint32_t palette[256];
  for (int i = 0; i < 256; ++i) palette[i] = VgaArgb(i);
  // How many frame pixels each source pixel of a row covers.
  std::vector<int> spans(static_cast<size_t>(source.width), 0);
  for (int x = 0; x < width; ++x)
    ++spans[static_cast<size_t>(static_cast<int64_t>(x) * source.width / width)];
  int previous = -1;
  for (int y = 0; y < height; ++y) {
    uint32_t* out = pixels + static_cast<size_t>(y) * pitch;
    const int sourceY = static_cast<int>(static_cast<int64_t>(y) * source.height / height);
    if (sourceY == previous) {
      std::memcpy(out, out - pitch, static_cast<size_t>(width) * sizeof(uint32_t));
      continue;
    }
    previous = sourceY;
    const uint8_t* in = &source.pixels[static_cast<size_t>(sourceY) * source.width];
    for (int x = 0; x < source.width; ++x) {
      const uint32_t colour = palette[in[x]];
      for (int n = spans[static_cast<size_t>(x)]; n > 0; --n) *out++ = colour;
    }
  }
}

}  // namespace zyrak

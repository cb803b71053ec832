/*
 * Checks the drawing of text screens and palette pictures into 32-bit frames, along with the frame
 * sizes and blink timing that go with it. Render draws a text screen into a picture and then
 * stretches that picture into a frame, while Expected works out the colour of a frame pixel
 * straight from the screen's cells. The two share only the screen, the glyph formula and the
 * palette above, so a slip in either drawing step shows up as a mismatch. The later tests pass
 * pictures straight to the scaling functions or check sizes and times as plain numbers.
 */
#include "platform/pixels/frame_renderer.h"

#include <gtest/gtest.h>

#include <vector>

namespace zyrak {
namespace {

// The VGA palette, written out here rather than taken from the program.
constexpr uint32_t kPalette[16] = {0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA, 0xFFAA0000, 0xFFAA00AA,
                                   0xFFAA5500, 0xFFAAAAAA, 0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF,
                                   0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF};

// A font whose glyph for code c has row y = c ^ (y * 17), so that every
// row of every glyph differs.
ConsoleFont PatternFont() {
  ConsoleFont font;
  // y * 17 puts y in both hex digits, so row 3 of glyph 0x41 is 0x41 ^ 0x33 = 0x72. Expected
  // repeats this formula, and the two must change together.
  for (int c = 0; c < 256; ++c)
    for (int y = 0; y < 16; ++y) font.rows[c][y] = static_cast<uint8_t>(c ^ (y * 17));
  return font;
}

struct Frame {
  int scale;
  std::vector<uint32_t> pixels;
  // Rows lie 640 * scale pixels apart with no padding, the pitch that Render passes to
  // ScaleToFrame.
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * 640 * scale + x]; }
};

Frame Render(const TextScreen& screen, BlinkPhase phase, int scale) {
  Picture text;
  DrawTextScreen(screen, PatternFont(), phase, text);
  Frame frame{scale, std::vector<uint32_t>(static_cast<size_t>(640 * scale) * 480 * scale)};
  ScaleToFrame(text, scale, frame.pixels.data(), 640 * scale);
  return frame;
}

// What frame pixel (x, y) must show: the text screen's 640 x 400 pixels
// stretched over 640 x 480 times the scale, each pixel the cell's text
// colour where the glyph's bit is set, else its background.
uint32_t Expected(const TextScreen& screen, int scale, int x, int y, bool cursor, bool blinkOn) {
  // Integer division repeats one source row in every six frame rows at scale 1: frame rows 0 to 6
  // show source rows 0, 0, 1, 2, 3, 4, 5.
  const int sx = x / scale, sy = y * 400 / (480 * scale);
  // Cells count from 1, so source pixel (639, 399) falls in column 80, row 25.
  const int column = sx / 8 + 1, row = sy / 16 + 1;
  const Cell cell = screen.at(column, row);
  // Bit 7 is the leftmost pixel. For '#' (0x23) in glyph row 3 the byte is 0x23 ^ 0x33 = 0x10,
  // which sets only the fourth pixel from the left.
  bool set = ((cell.ch ^ ((sy % 16) * 17)) >> (7 - sx % 8)) & 1;
  // The order matters: blinked-off text is cleared first and the cursor set after it, so the
  // cursor still shows in the cell's text colour while the text is hidden.
  if ((cell.attr & 0x80) && !blinkOn) set = false;
  if (cursor && column == screen.cursorColumn && row == screen.cursorRow && (sy % 16 == 13 || sy % 16 == 14))
    set = true;
  // Attribute bit 7 means blinking, so the background keeps only three bits: 0x8C is colour 12 on
  // colour 0, not on colour 8.
  return kPalette[set ? cell.attr & 15 : (cell.attr >> 4) & 7];
}

TextScreen Sample() {
  TextScreen screen;
  for (int row = 1; row <= 25; ++row)
    for (int column = 1; column <= 80; ++column)
      screen.at(column, row) = {static_cast<uint8_t>(column * 3 + row * 7),
                                static_cast<uint8_t>((column + row) & 0x7F)};
  screen.at(10, 3) = {'#', 0x8C};  // blinking LightRed on Black
  // The cursor sits on the only blinking cell, which lets one small area show how the two phases
  // combine.
  screen.cursorColumn = 10;
  screen.cursorRow = 3;
  return screen;
}

TEST(FrameRenderer, EveryPixelOfTheTextScreenAtScalesOneToThree) {
  const TextScreen screen = Sample();
  for (int scale = 1; scale <= 3; ++scale) {
    const Frame frame = Render(screen, {.cursorOn = false, .textOn = true}, scale);
    // Every mismatch is counted, but only the first four are reported one by one, which keeps a
    // broken renderer from flooding the log.
    int wrong = 0;
    for (int y = 0; y < 480 * scale; ++y)
      for (int x = 0; x < 640 * scale; ++x)
        if (frame.at(x, y) != Expected(screen, scale, x, y, false, true) && ++wrong < 5)
          ADD_FAILURE() << "scale " << scale << " pixel (" << x << ", " << y << ")";
    EXPECT_EQ(wrong, 0) << "scale " << scale;
  }
}

TEST(FrameRenderer, CursorAndBlinkingTextFollowThePhase) {
  TextScreen screen = Sample();
  const int scale = 2;
  struct Case {
    bool visible;
    BlinkPhase phase;
  };
  for (const Case c : {Case{true, {true, true}}, Case{true, {false, false}}, Case{true, {true, false}},
                       Case{false, {true, true}}}) {
    screen.cursorVisible = c.visible;
    // At scale 2 the loops below cover frame rows 72 to 117 and columns 128 to 175. Text row 3
    // fills frame rows 77 to 115, so the margin of 4 also takes in the edges of the rows above and
    // below.
    const Frame frame = Render(screen, c.phase, scale);
    // The cell at (10, 3) and its neighbours, whole.
    for (int y = 2 * 16 * 480 / 400 * scale - 4; y < 3 * 16 * 480 / 400 * scale + 4; ++y)
      for (int x = 8 * 8 * scale; x < 11 * 8 * scale; ++x)
        ASSERT_EQ(frame.at(x, y),
                  Expected(screen, scale, x, y, c.visible && c.phase.cursorOn, c.phase.textOn))
            << "visible " << c.visible << " cursor " << c.phase.cursorOn << " text " << c.phase.textOn
            << " at (" << x << ", " << y << ")";
  }
}

TEST(FrameRenderer, PicturesFillTheFrame) {
  for (const auto& [w, h] : {std::pair{640, 480}, std::pair{320, 200}}) {
    Picture picture(w, h);
    // The colour moves by 7 per column and 3 per row, modulo 16, so reading a neighbouring column
    // or row by mistake gives a different colour.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) picture.at(x, y) = static_cast<uint8_t>((x * 7 + y * 3) % 16);
    for (int scale : {1, 2}) {
      std::vector<uint32_t> frame(static_cast<size_t>(640 * scale) * 480 * scale, 0);
      ScaleToFrame(picture, scale, frame.data(), 640 * scale);
      int wrong = 0;
      for (int y = 0; y < 480 * scale; ++y)
        for (int x = 0; x < 640 * scale; ++x) {
          // For 320 x 200 at scale 1, frame rows 0 to 2 show source row 0 and rows 3 and 4 show
          // row 1, a repeat of two or three rows each.
          const int px = x * w / (640 * scale), py = y * h / (480 * scale);
          if (frame[static_cast<size_t>(y) * 640 * scale + x] != kPalette[picture.at(px, py)]) ++wrong;
        }
      EXPECT_EQ(wrong, 0) << w << " x " << h << " at scale " << scale;
    }
  }
}

TEST(FrameRenderer, PitchLeavesTheRestOfARowAlone) {
  Picture picture(320, 200);
  // The pitch counts pixels, not bytes: each row has 640 drawn pixels and 60 that must keep the
  // fill value, and index 700 starts the second row.
  std::vector<uint32_t> frame(700 * 480, 0x12345678);
  ScaleToFrame(picture, 1, frame.data(), 700);
  EXPECT_EQ(frame[639], kPalette[0]);
  EXPECT_EQ(frame[640], 0x12345678u);
  EXPECT_EQ(frame[699], 0x12345678u);
  EXPECT_EQ(frame[700], kPalette[0]);
}

TEST(FrameRenderer, LargestWholeScaleThatFits) {
  struct Case {
    int width, height, scale;
  };
  // The tighter side decides: 2560 x 1440 holds four widths but three heights, giving 3. A window
  // below 640 x 480 still gets 1.
  for (const Case c : {Case{640, 480, 1}, Case{1279, 960, 1}, Case{1280, 959, 1}, Case{1280, 960, 2},
                       Case{1920, 1080, 2}, Case{2560, 1440, 3}, Case{3840, 2160, 4}, Case{300, 200, 1}})
    EXPECT_EQ(FrameScale(c.width, c.height), c.scale) << c.width << " x " << c.height;
}

TEST(FrameRenderer, TheLargestFrameThatFitsWholeOrNot) {
  struct Case {
    int width, height;
    FrameSize frame;
  };
  // Frames keep 4:3, with the derived side rounded up to an even number: 800 * 4 / 3 = 1066.7
  // becomes 1068, and 390 * 3 / 4 = 292.5 becomes 294. The 1 x 1 window caps that rounding, and an
  // empty one gets 640 x 480.
  const Case cases[] = {
      {640, 480, {640, 480}},
      {1280, 960, {1280, 960}},
      {1400, 1200, {1400, 1050}},
      {1280, 800, {1068, 800}},
      {1366, 768, {1024, 768}},
      {1920, 1080, {1440, 1080}},
      {390, 844, {390, 294}},
      {1170, 2532, {1170, 878}},
      {1000, 800, {1000, 750}},
      {3840, 2160, {2880, 2160}},
      {1, 1, {1, 1}},
      {0, 0, {640, 480}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FrameSizeFor(c.width, c.height), c.frame) << c.width << " x " << c.height;
}

TEST(FrameRenderer, AWholeFrameIsDrawnAsAtItsScale) {
  Picture picture(320, 200);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x) picture.at(x, y) = static_cast<uint8_t>((x * 7 + y * 3) & 15);
  std::vector<uint32_t> scaled(1280u * 960u), fitted(1280u * 960u);
  ScaleToFrame(picture, 2, scaled.data(), 1280);
  // 1280 x 960 is exactly twice 640 x 480, so the comparison allows no tolerance.
  FitToFrame(picture, {1280, 960}, fitted.data(), 1280);
  EXPECT_EQ(fitted, scaled);
}

// Every one-pixel line of a source, across and down, keeps ink of its own
// in a frame of any size: white lines five pixels apart on black, each
// found as a run of frame pixels at least a fifth as bright as white along
// a scan through the frame, as many runs as lines.
TEST(FrameRenderer, EveryOnePixelLineKeepsItsInkAtAnySize) {
  const FrameSize sizes[] = {{390, 294}, {1170, 878}, {1068, 800}, {1024, 768}, {1440, 1080}, {1000, 750}};
  const std::pair<int, int> sources[] = {{640, 400}, {320, 200}, {640, 480}};
  for (const FrameSize size : sizes) {
    for (const auto& [width, height] : sources) {
      for (const bool across : {true, false}) {
        // The five phases put the lines at every offset their spacing allows, and so at different
        // positions against the frame's pixels.
        for (int phase = 0; phase < 5; ++phase) {
          Picture picture(width, height);
          int lines = 0;
          for (int i = phase; i < (across ? height : width); i += 5, ++lines)
            for (int j = 0; j < (across ? width : height); ++j)
              (across ? picture.at(j, i) : picture.at(i, j)) = 15;
          std::vector<uint32_t> frame(static_cast<size_t>(size.width) * size.height);
          FitToFrame(picture, size, frame.data(), size.width);
          // A run is counted where it starts, so a line spread over two frame pixels counts once,
          // while two lines that merge leave the count short. The tightest case, 640 columns into
          // 390, leaves about three frame pixels per line.
          int runs = 0;
          bool inRun = false;
          const int length = across ? size.height : size.width;
          for (int k = 0; k < length; ++k) {
            const uint32_t pixel = across ? frame[static_cast<size_t>(k) * size.width + size.width / 2]
                                          : frame[size.height / 2 * size.width + k];
            // White on black blends to greys, so the lowest colour byte is enough to judge
            // brightness; the threshold is 51.
            const bool ink = (pixel & 0xFF) >= 0xFF / 5;
            if (ink && !inRun) ++runs;
            inRun = ink;
          }
          EXPECT_EQ(runs, lines) << size.width << " x " << size.height << " from " << width << " x " << height
                                 << (across ? " across" : " down") << ", phase " << phase;
        }
      }
    }
  }
}

TEST(FrameRenderer, BlinkingAtTheVgaRate) {
  // 70.086 frames a second: the cursor changes every 8 frames (114.1 ms),
  // blinking text every 16 (228.3 ms).
  struct Case {
    uint64_t ms;
    bool cursorOn, textOn;
  };
  for (const Case c :
       {Case{0, true, true}, Case{114, true, true}, Case{115, false, true}, Case{228, false, true},
        Case{229, true, false}, Case{457, true, true}, Case{1000, true, true}, Case{1028, false, true}})
    EXPECT_EQ(BlinkPhaseAt(c.ms), (BlinkPhase{c.cursorOn, c.textOn})) << c.ms << " ms";
  // The result is the first whole millisecond that shows the new phase, strictly after the given
  // time: at 114 the cursor is still on, and asking at 115 gives 229. Only what blinks counts, so
  // text alone skips the cursor's change at 115.
  EXPECT_EQ(NextBlinkChange(0, {.cursor = true}), 115u);
  EXPECT_EQ(NextBlinkChange(115, {.cursor = true}), 229u);
  EXPECT_EQ(NextBlinkChange(0, {.text = true}), 229u);
  EXPECT_EQ(NextBlinkChange(229, {.cursor = false, .text = true}), 457u);
}

TEST(FrameRenderer, WhatBlinksOnAScreen) {
  TextScreen screen;
  screen.cursorVisible = false;
  EXPECT_FALSE(BlinkingOf(screen).any());
  screen.cursorVisible = true;
  EXPECT_TRUE(BlinkingOf(screen).cursor);
  screen.cursorVisible = false;
  // The last cell of the screen, with only its attribute changed: the search must reach the final
  // column and row and must not depend on the character. The cursor is hidden again first, leaving
  // the text as the one thing that blinks.
  screen.at(80, 25).attr = 0x8C;
  EXPECT_TRUE(BlinkingOf(screen).text);
}

}  // namespace
}  // namespace zyrak

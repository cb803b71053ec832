// When the window and the page draw their frame again: the display's
// decisions over a run of screens, pictures, sizes and blinking, on a
// virtual clock.
#include "platform/pixels/pixel_display.h"

#include <gtest/gtest.h>

#include <vector>

namespace zyrak {
namespace {

ConsoleFont SolidFont() {
  ConsoleFont font;
  font.rows['#'].fill(0xFF);  // all text colour; the rest all background
  return font;
}

TextScreen Screen(bool cursor, bool blinkingCell = false) {
  TextScreen screen;
  screen.cursorVisible = cursor;
  screen.at(1, 1) = {'#', static_cast<uint8_t>(blinkingCell ? 0x8E : 0x0E)};
  return screen;
}

// How often the display draws while it is asked at every millisecond of
// [from, to), and whether it drew exactly when NextBlink said it would.
struct Draws {
  int count = 0;
  bool asForetold = true;
};
Draws DrawsOver(PixelDisplay& display, uint64_t from, uint64_t to) {
  Draws draws;
  std::optional<uint64_t> next = display.NextBlink(from);
  for (uint64_t ms = from; ms < to; ++ms) {
    const bool drew = display.Redraw(ms);
    if (drew) ++draws.count;
    if (ms > from && drew != (next && ms == *next)) draws.asForetold = false;
    if (drew || ms == from) next = display.NextBlink(ms);
  }
  return draws;
}

TEST(PixelDisplay, DrawsWhatChangesAndNothingElse) {
  PixelDisplay display(SolidFont());
  EXPECT_TRUE(display.Fit(640, 480));
  EXPECT_TRUE(display.Redraw(0));  // black, before anything is shown
  EXPECT_FALSE(display.Redraw(1));
  EXPECT_FALSE(display.NextBlink(1));

  EXPECT_TRUE(display.Show(Screen(false)));
  EXPECT_FALSE(display.Show(Screen(false)));  // the same again
  EXPECT_TRUE(display.Redraw(2));
  EXPECT_EQ(display.frame()[0], 0xFFFFFF55u);
  EXPECT_EQ(DrawsOver(display, 3, 3000).count, 0);  // nothing blinks: no redraw, no wake-up
  EXPECT_FALSE(display.NextBlink(3000));
  EXPECT_EQ(display.SleepMs(3000, std::nullopt), -1);
  EXPECT_EQ(display.SleepMs(3000, 3250), 250);

  // A screen shown under a picture waits for the picture to be left.
  Picture picture(320, 200);
  picture.pixels.assign(picture.pixels.size(), 1);
  EXPECT_TRUE(display.ShowPicture(picture));
  EXPECT_FALSE(display.Show(Screen(false, true)));
  EXPECT_TRUE(display.Redraw(3001));
  EXPECT_EQ(display.frame()[0], 0xFF0000AAu);
  EXPECT_FALSE(display.NextBlink(3001));  // the blinking screen is under the picture
  EXPECT_EQ(DrawsOver(display, 3002, 4000).count, 0);
  EXPECT_TRUE(display.LeavePicture());
  EXPECT_FALSE(display.LeavePicture());
  EXPECT_TRUE(display.Redraw(4000));
  EXPECT_TRUE(display.NextBlink(4000));

  // A new size draws again; the same size does not.
  PixelDisplay resized(SolidFont());
  resized.Fit(640, 480);
  resized.Show(Screen(false));
  resized.Redraw(0);
  EXPECT_FALSE(resized.Fit(640, 520));  // the same frame, lower in the output
  EXPECT_EQ(resized.top(), 20);
  EXPECT_FALSE(resized.Redraw(1));
  EXPECT_TRUE(resized.Fit(1280, 800));
  EXPECT_EQ(resized.frameSize(), (FrameSize{1068, 800}));
  EXPECT_EQ(resized.left(), 106);
  EXPECT_TRUE(resized.Redraw(2));
  EXPECT_EQ(resized.frame().size(), 1068u * 800u);
}

TEST(PixelDisplay, BlinkingDrawsAtEachChangeOfItsPhaseOnly) {
  struct Case {
    const char* name;
    TextScreen screen;
    int framesPerChange;  // of the VGA's, between two changes of the look
  };
  // The VGA at 70.086 frames a second: the cursor changes every 8 frames,
  // blinking text every 16.
  const Case cases[] = {
      {"cursor", Screen(true), 8},
      {"blinking text", Screen(false, true), 16},
      {"both (the text's changes fall on the cursor's)", Screen(true, true), 8},
  };
  for (const Case& c : cases) {
    PixelDisplay display(SolidFont());
    display.Fit(640, 480);
    display.Show(c.screen);
    display.Redraw(0);
    EXPECT_EQ(display.SleepMs(0, 5000), static_cast<int>(*display.NextBlink(0))) << c.name;
    const Draws draws = DrawsOver(display, 1, 10001);
    EXPECT_NEAR(draws.count, 10 * 70.086 / c.framesPerChange, 1) << c.name;
    EXPECT_TRUE(draws.asForetold) << c.name;
  }
}

}  // namespace
}  // namespace zyrak

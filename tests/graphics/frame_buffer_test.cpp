/*
 * Checks line drawing by comparing the full set of pixels in one colour, so a stray pixel fails a
 * case just as a missing one does. Line() draws on a new buffer and Set() scans it back, while
 * RowRun() and operator+ build the expected sets. The last test runs picture mode inside a
 * headless program, which stops at each ReadKey so that the backend can be inspected between
 * steps.
 */
#include "graphics/frame_buffer.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "screen_test.h"

namespace zyrak {
namespace {

using Pixels = std::set<std::pair<int, int>>;

// The pixels set in `colour`.
Pixels Set(const FrameBuffer& frame, uint8_t colour) {
  Pixels pixels;
  for (int y = 0; y < kFrameHeight; ++y)
    for (int x = 0; x < kFrameWidth; ++x)
      if (frame.at(x, y) == colour) pixels.insert({x, y});
  return pixels;
}

// Takes a new frame per call, since Set() would also return whatever an earlier line had left in
// 14.
Pixels Line(int x1, int y1, int x2, int y2) {
  FrameBuffer frame;
  frame.SetDrawColour(14);
  frame.BufferLine(x1, y1, x2, y2);
  return Set(frame, 14);
}

Pixels RowRun(int x1, int x2, int y) {
  Pixels pixels;
  for (int x = x1; x <= x2; ++x) pixels.insert({x, y});
  return pixels;
}

Pixels operator+(Pixels a, const Pixels& b) {
  a.insert(b.begin(), b.end());
  return a;
}

TEST(BufferLine, Cases) {
  struct Case {
    int x1, y1, x2, y2;
    Pixels expected;
  };
  // y-major, and its mirror image: the minor coordinate falls from the end
  // where y is smallest.
  const Pixels steep = {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 5},
                        {2, 6}, {2, 7}, {2, 8}, {3, 9}, {3, 10}};
  const Pixels steepMirror = {{3, 0}, {3, 1}, {2, 2}, {2, 3}, {2, 4}, {1, 5},
                              {1, 6}, {1, 7}, {1, 8}, {0, 9}, {0, 10}};
  // At x = 15 the first line lies exactly between rows 10 and 11. The tie goes to the row of the
  // end with the larger x, whichever end is given first.
  const Case cases[] = {
      // d reaches 0 at x = 14, so the row changes at x = 15.
      {10, 10, 20, 11, RowRun(10, 14, 10) + RowRun(15, 20, 11)},
      {10, 11, 20, 10, RowRun(10, 14, 11) + RowRun(15, 20, 10)},
      {20, 11, 10, 10, RowRun(10, 14, 10) + RowRun(15, 20, 11)},  // ends taken so that x rises
      {5, 5, 5, 5, {{5, 5}}},
      {0, 0, 3, 10, steep},
      {3, 10, 0, 0, steep},
      {0, 10, 3, 0, steepMirror},
      {7, 9, 7, 2, {{7, 2}, {7, 3}, {7, 4}, {7, 5}, {7, 6}, {7, 7}, {7, 8}, {7, 9}}},
      {319, 199, 316, 199, RowRun(316, 319, 199)},
      {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x1 << "," << c.y1 << ")-(" << c.x2 << "," << c.y2 << ")");
    EXPECT_EQ(Line(c.x1, c.y1, c.x2, c.y2), c.expected);
  }
}

TEST(BufferLine, LongLinesEndOnTheirEnds) {
  for (auto [x2, y2] :
       std::vector<std::pair<int, int>>{{319, 1}, {1, 199}, {319, 198}, {250, 199}, {0, 199}}) {
    SCOPED_TRACE(testing::Message() << x2 << "," << y2);
    const Pixels pixels = Line(160, 100, x2, y2);
    // One pixel per step along the longer axis, plus the start: (250,199) is 90 across and 99
    // down, so 100 pixels.
    EXPECT_EQ(pixels.size(), static_cast<size_t>(std::max(std::abs(x2 - 160), std::abs(y2 - 100)) + 1));
    EXPECT_TRUE(pixels.count({160, 100}));
    EXPECT_TRUE(pixels.count({x2, y2}));
  }
}

TEST(BufferLine, DrawsInTheDrawColourOnlyOverItsPixels) {
  FrameBuffer frame;
  frame.SetDrawColour(11);
  frame.BufferLine(0, 0, 10, 0);
  frame.SetDrawColour(0);
  // Colour 0 overwrites like any other, which leaves only x = 0 to 4 in 11.
  frame.BufferLine(5, 0, 10, 0);
  EXPECT_EQ(Set(frame, 11), RowRun(0, 4, 0));
  frame.BufferLine(-3, 5, 400, 5);  // points off the picture are left out
  frame.Clear();
  EXPECT_EQ(Set(frame, 0).size(), static_cast<size_t>(kFrameWidth * kFrameHeight));
}

TEST(PictureMode, EnterClearsAndShowsLeaveGoesBackToText) {
  test::ScreenTest t([](Program& p) {
    FrameBuffer& frame = p.State<FrameBuffer>();
    frame.SetDrawColour(15);
    frame.BufferLine(0, 0, 5, 0);
    EnterPictureMode(p);
    p.console.ReadKey();
    // The draw colour is not set again, so the 15 chosen before EnterPictureMode must have
    // survived it.
    frame.BufferLine(1, 1, 1, 1);
    ShowPicture(p);
    p.console.ReadKey();
    LeavePictureMode(p);
    p.console.ReadKey();
  });
  ASSERT_TRUE(t.backend().pictureShown());
  EXPECT_EQ(t.backend().picture().width, kFrameWidth);
  EXPECT_EQ(t.backend().picture().height, kFrameHeight);
  // This pixel was drawn in 15 before picture mode was entered, so 0 proves the buffer was
  // cleared.
  EXPECT_EQ(t.backend().picture().at(0, 0), 0);
  t.keys("a");
  EXPECT_EQ(t.backend().picture().at(1, 1), 15);
  t.keys("a");
  EXPECT_FALSE(t.backend().pictureShown());
}

}  // namespace
}  // namespace zyrak

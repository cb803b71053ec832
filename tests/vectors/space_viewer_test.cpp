// The space calculators' picture through the real viewer on the headless
// back-end: what it shows, how fast a held key turns it, how it ends, and the
// text screen afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "screen_test.h"
#include "shell/colours.h"
#include "vector_screen_fixture.h"
#include "vectors/space_vector_screens.h"
#include "vectors/vector_drawings.h"

namespace zyrak {
namespace {

using test::Numbers;
using test::ScreenTest;

constexpr uint8_t kRightScan = 77;

const std::string kInputs = Numbers({"1", "2", "3", "4", "0", "1"});

void Projection(Program& p) {
  ConnectVectorDrawings(p);
  RunSpaceProjection(p);
}

// The screen after the results when the picture is declined.
TextScreen WithoutPicture() {
  ScreenTest t(Projection);
  t.keys(kInputs + "n");
  return t.backend().shown();
}

bool SameScreen(const TextScreen& a, const TextScreen& b) {
  return a.cells == b.cells && a.cursorColumn == b.cursorColumn && a.cursorRow == b.cursorRow &&
         a.cursorVisible == b.cursorVisible;
}

size_t Count(const Picture& picture, uint8_t colour) {
  return static_cast<size_t>(std::count(picture.pixels.begin(), picture.pixels.end(), colour));
}

TEST(SpaceViewer, ShowsTheWireFrameAndEscLeavesAfterOneRedrawAndOneStep) {
  const TextScreen expected = WithoutPicture();
  ScreenTest t(Projection);
  t.keys(kInputs + "y");
  ASSERT_TRUE(t.backend().pictureShown());
  const uint64_t shown = t.backend().picturesShown();
  const Picture picture = t.backend().picture();
  ASSERT_EQ(picture.width, 320);
  ASSERT_EQ(picture.height, 200);
  EXPECT_EQ(picture.at(227, 100), White);  // the end of the X axis
  EXPECT_EQ(picture.at(160, 33), White);   // the end of the Y axis
  EXPECT_GT(Count(picture, Yellow), 0u);
  EXPECT_GT(Count(picture, LightCyan), 0u);
  const size_t delaysBefore = t.delays().size();
  const uint64_t before = t.now();

  t.keys("<esc>");
  EXPECT_EQ(t.backend().picturesShown(), shown + 1);
  ASSERT_EQ(t.delays().size(), delaysBefore + 1);
  EXPECT_EQ(t.delays().back().milliseconds, 50);
  EXPECT_LE(t.now() - before, 52u);
  EXPECT_FALSE(t.backend().pictureShown());
  EXPECT_FALSE(t.backend().keyStatesOn());
  EXPECT_TRUE(SameScreen(t.backend().shown(), expected));
}

TEST(SpaceViewer, HoldingRightForASecondTurnsAboutTwentyStepsNeverMore) {
  ScreenTest held(Projection);
  held.keys(kInputs + "y");
  const Picture unturned = held.backend().picture();
  const uint64_t shownBefore = held.backend().picturesShown();
  const uint64_t start = held.now();
  ASSERT_TRUE(held.backend().ChangeKeyStates({{start, kRightScan, true}, {start + 1000, kRightScan, false}}));
  const uint64_t steps = (held.backend().picturesShown() - shownBefore) / 2;
  EXPECT_GE(steps, 19u);
  EXPECT_LE(steps, 20u);
  EXPECT_TRUE(held.backend().pictureShown());
  EXPECT_NE(held.backend().picture().pixels, unturned.pixels);

  // As many single taps turn it the same way.
  ScreenTest tapped(Projection);
  tapped.keys(kInputs + "y");
  for (uint64_t i = 0; i < steps; ++i) tapped.keys("<right>");
  EXPECT_EQ(tapped.backend().picture().pixels, held.backend().picture().pixels);
}

TEST(SpaceViewer, KeysTypedInTheViewerDoNotReachTheScreenAfterIt) {
  const TextScreen expected = WithoutPicture();
  ScreenTest t(Projection);
  t.keys(kInputs + "y");
  t.keys("<right><esc>hh");
  EXPECT_FALSE(t.backend().pictureShown());
  EXPECT_TRUE(SameScreen(t.backend().shown(), expected));
  EXPECT_EQ(t.text(1, 19, 11), "Projection:");
  t.keys("h");  // typing works again at once: a fresh pass
  EXPECT_EQ(t.text(1, 19, 11), std::string(11, ' '));
}

}  // namespace
}  // namespace zyrak

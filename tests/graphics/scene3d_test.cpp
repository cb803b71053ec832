#include "graphics/scene3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

namespace zyrak {
namespace {

std::pair<int, int> Screen(const ScenePoint& p) {
  int x = -1, y = -1;
  EXPECT_TRUE(ProjectPoint(p, x, y));
  return {x, y};
}

std::pair<int, int> End(const Scene3D& scene, int n) { return Screen(scene.segments[n - 1].to); }

Scene3D Opened() {
  Scene3D scene;
  scene.maxX = 7;  // left over from an earlier viewing
  OpenScene(scene);
  return scene;
}

TEST(Scene3D, OpenSceneHasTheUnturnedAxes) {
  const Scene3D scene = Opened();
  EXPECT_EQ(scene.count, 3);
  EXPECT_EQ(scene.maxX, 0);
  EXPECT_EQ(End(scene, 1), std::make_pair(227, 100));  // X to the right
  EXPECT_EQ(End(scene, 2), std::make_pair(160, 33));   // Y up
  EXPECT_EQ(End(scene, 3), std::make_pair(160, 100));  // Z at the eye: a point
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(Screen(scene.segments[n - 1].from), std::make_pair(160, 100));
    EXPECT_EQ(scene.colours[n - 1], 15);
  }

  FrameBuffer frame;
  DrawScene(frame, scene);
  EXPECT_EQ(frame.at(227, 100), 15);
  EXPECT_EQ(frame.at(228, 100), 0);
  EXPECT_EQ(frame.at(160, 33), 15);
  EXPECT_EQ(frame.at(160, 32), 0);
  EXPECT_EQ(frame.at(159, 100), 0);
  EraseScene(frame, scene);
  EXPECT_EQ(frame.at(227, 100), 0);
  EXPECT_EQ(frame.at(160, 50), 0);
}

TEST(Scene3D, FitScalesEachAxisToReach50) {
  Scene3D scene = Opened();
  AddSceneVector(1, 2, 3, 14, scene);
  FitScene(scene);
  ASSERT_EQ(scene.count, 4);
  const ScenePoint& end = scene.segments[3].to;
  EXPECT_DOUBLE_EQ(end.x, -50);
  EXPECT_DOUBLE_EQ(end.y, 50);
  EXPECT_DOUBLE_EQ(end.z, 50);
  EXPECT_EQ(End(scene, 4), std::make_pair(210, 50));
  EXPECT_EQ(End(scene, 1), std::make_pair(227, 100));  // the axes keep their length

  FrameBuffer frame;
  DrawScene(frame, scene);
  EXPECT_EQ(frame.at(210, 50), 14);
  EXPECT_EQ(frame.at(185, 75), 14);

  // Spans below 1 count as 1; the largest reach along an axis sets its scale.
  Scene3D small = Opened();
  AddSceneVector(0.5, -0.25, 0, 11, small);
  AddSceneVector(-4, 0, 0, 14, small);
  FitScene(small);
  EXPECT_EQ(small.segments[3].to.x, -6.25);
  EXPECT_EQ(small.segments[3].to.y, -12.5);
  EXPECT_EQ(small.segments[4].to.x, 50);
  EXPECT_EQ(small.colours[3], 11);
}

TEST(Scene3D, AtMostTwentySegments) {
  Scene3D scene = Opened();
  for (int i = 0; i < 19; ++i) AddSceneVector(i, 1, 1, 14, scene);
  EXPECT_EQ(scene.count, kMaxSceneSegments);
  EXPECT_EQ(scene.segments[19].to.x, -16);
}

TEST(Scene3D, TurningUpAndRight) {
  Scene3D up = Opened();
  RotateAboutX(5, up);
  EXPECT_GT(End(up, 3).second, 100);  // Up brings the near side down
  for (int i = 1; i < 18; ++i) RotateAboutX(5, up);
  EXPECT_EQ(End(up, 2), std::make_pair(160, 100));  // Y points at the eye
  EXPECT_EQ(End(up, 3), std::make_pair(160, 167));  // Z straight down

  Scene3D right = Opened();
  AddSceneVector(1, 2, 3, 14, right);
  FitScene(right);
  const Scene3D start = right;
  RotateAboutY(5, right);
  EXPECT_GT(End(right, 3).first, 160);  // Right moves the near side right
  for (int i = 1; i < 72; ++i) RotateAboutY(5, right);
  for (int n = 0; n < start.count; ++n) {
    EXPECT_NEAR(right.segments[n].to.x, start.segments[n].to.x, 1e-9);
    EXPECT_NEAR(right.segments[n].to.y, start.segments[n].to.y, 1e-9);
    EXPECT_NEAR(right.segments[n].to.z, start.segments[n].to.z, 1e-9);
    EXPECT_EQ(End(right, n + 1), End(start, n + 1));
  }
}

TEST(Scene3D, EachTurnReadsTheCoordinatesBeforeIt) {
  // A quarter turn about y takes the X axis end (-100, 0, 0) to (0, 0, -100);
  // a z worked out from the new x would stay near 0.
  Scene3D scene = Opened();
  RotateAboutY(90, scene);
  EXPECT_NEAR(scene.segments[0].to.x, 0, 1e-12);
  EXPECT_NEAR(scene.segments[0].to.z, -100, 1e-12);
  RotateAboutX(-90, scene);
  EXPECT_NEAR(scene.segments[0].to.y, -100, 1e-12);
  EXPECT_NEAR(scene.segments[0].to.z, 0, 1e-12);
  EXPECT_NEAR(scene.segments[2].to.x, -100, 1e-12);  // the Z axis, turned about y only
}

TEST(ProjectPoint, HalvesGoToTheEvenPixel) {
  struct Case {
    double x, y;
    int screenX, screenY;
  };
  // At z = 0 a scene unit is 2/3 of a pixel: -0.75 lands on a half.
  const Case cases[] = {{-0.75, -0.75, 160, 100}, {-2.25, -2.25, 162, 102}, {0.75, 0.75, 160, 100},
                        {2.25, 2.25, 158, 98},    {-0.7, 0.8, 160, 99},     {-1.6, -1.6, 161, 101}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(Screen({c.x, c.y, 0}), std::make_pair(c.screenX, c.screenY));
  }
}

TEST(ProjectPoint, PointsThatCannotBePlacedAreNotDrawn) {
  int x = 0, y = 0;
  EXPECT_FALSE(ProjectPoint({0, 0, 150}, x, y));
  EXPECT_FALSE(ProjectPoint({std::numeric_limits<double>::quiet_NaN(), 0, 0}, x, y));
  EXPECT_FALSE(ProjectPoint({1e300, 0, 0}, x, y));

  // An infinite vector leaves the scale 0 and the segment unplaceable; the
  // axes are still drawn and nothing outside the picture is touched.
  Scene3D scene = Opened();
  AddSceneVector(std::numeric_limits<double>::infinity(), 1, 1, 14, scene);
  FitScene(scene);
  FrameBuffer frame;
  DrawScene(frame, scene);
  EXPECT_EQ(frame.at(227, 100), 15);
}

}  // namespace
}  // namespace zyrak

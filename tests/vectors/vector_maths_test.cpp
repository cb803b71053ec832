/*
 * Checks the plane and space vector functions directly, without a screen, on values that can be
 * worked out by hand and on magnitudes whose squares leave the double range. Functions that divide
 * by a length return an empty optional when that vector is zero, and the tests hold them to it.
 * Results are compared exactly where the arithmetic allows it, and otherwise as text with eight
 * decimals.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "shell/number_format.h"
#include "vectors/plane_vector.h"
#include "vectors/space_vector.h"

namespace zyrak {
namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(ArcCos, RangeEndsAndCosinesJustOutsideIt) {
  // These are the doubles right next to 1 and -1 on the outer side. Rounding can push a computed
  // cosine there, and plain acos would answer NaN, so ArcCos has to treat them as the ends
  // themselves.
  const double above = std::nextafter(1.0, 2.0), below = std::nextafter(-1.0, -2.0);
  EXPECT_EQ(ArcCos(1), 0.0);
  EXPECT_EQ(ArcCos(above), 0.0);
  EXPECT_EQ(ArcCos(-1), kPi);
  EXPECT_EQ(ArcCos(below), kPi);
  EXPECT_EQ(ArcCos(0), kPi / 2);
  // A third of the rounded π is itself rounded, so this check allows a few units in the last
  // place, unlike the exact ones above.
  EXPECT_DOUBLE_EQ(ArcCos(0.5), kPi / 3);
  // NaN must pass through and not be pulled to one of the ends, which would turn an invalid cosine
  // into a plausible angle.
  EXPECT_TRUE(std::isnan(ArcCos(std::numeric_limits<double>::quiet_NaN())));
}

TEST(PlaneAngle, DegreesAsPrinted) {
  struct Case {
    Vec2 a, b;
    const char* degrees;
  };
  const Case cases[] = {
      {{1, 0}, {0, 1}, "90.00000000"},
      {{1, 0}, {1, 1}, "45.00000000"},
      {{1, 0}, {-1, 1}, "135.00000000"},
      {{2, 0}, {-3, 0}, "180.00000000"},
      {{1, 1}, {2, 2}, "0.00000000"},
      {{1, -1}, {1, 1}, "90.00000000"},
      {{1e300, 1e300}, {1e-300, 1e-300}, "0.00000000"},  // squares far beyond a double
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.a.x << "," << c.a.y << ") (" << c.b.x << "," << c.b.y << ")");
    const std::optional<double> angle = PlaneAngle(c.a, c.b);
    // Stops the test if there is no angle, since reading an empty optional below would be
    // undefined behaviour.
    ASSERT_TRUE(angle);
    EXPECT_EQ(FormatFixed(*angle, 1, 8), c.degrees);
  }
}

TEST(PlaneAngle, ParallelAndOppositeGiveExactEnds) {
  // Pairs whose computed cosine lands next to ±1: the angle is still exactly
  // 0 or 180, never NaN and never a small non-zero angle.
  for (double k : {3.0, 7.0, 0.1, 1e-8, 12345.678}) {
    // The last vector has squares near 1e-400, which vanish as doubles, so a length taken from
    // plain squares would be zero. The others give products with k that are rounded, which moves
    // the cosine slightly off ±1.
    for (Vec2 a : {Vec2{1, 3}, Vec2{0.1, 0.7}, Vec2{-2.5, 1e-3}, Vec2{1e-200, 3e-200}}) {
      SCOPED_TRACE(testing::Message() << k << " (" << a.x << "," << a.y << ")");
      const std::optional<double> same = PlaneAngle(a, {k * a.x, k * a.y});
      const std::optional<double> opposite = PlaneAngle(a, {-k * a.x, -k * a.y});
      ASSERT_TRUE(same && opposite);
      EXPECT_EQ(FormatFixed(*same, 1, 8), "0.00000000");
      EXPECT_EQ(FormatFixed(*opposite, 1, 8), "180.00000000");
    }
  }
}

// Only an exact zero counts. -0.0 compares equal to 0 and is refused, while 1e-320, a subnormal
// far below 1e-300, still has a direction and must give an angle.
TEST(PlaneAngle, ZeroVectorEitherSide) {
  EXPECT_FALSE(PlaneAngle({0, 0}, {1, 0}));
  EXPECT_FALSE(PlaneAngle({1, 0}, {0, 0}));
  EXPECT_FALSE(PlaneAngle({-0.0, 0}, {1, 0}));
  EXPECT_TRUE(PlaneAngle({0, 1e-320}, {1, 0}));  // tiny but not zero
}

TEST(PlaneProjection, Cases) {
  EXPECT_EQ(PlaneProjection({3, 4}, {1, 0}), (Vec2{3, 0}));
  EXPECT_EQ(PlaneProjection({0, 0}, {1, 1}), (Vec2{0, 0}));
  EXPECT_EQ(PlaneProjection({2, 0}, {1, -1}), (Vec2{1, -1}));
  EXPECT_EQ(PlaneProjection({1, 2}, {0, 0}), std::nullopt);
  // k and b·b lie beyond the double range; the projection does not.
  EXPECT_EQ(PlaneProjection({5, 5}, {0, 1e-200}), (Vec2{0, 5}));
  // The factor is 1/1e-600 = 1e600, which no double holds, yet multiplied by 1e-300 it gives back
  // 1e300.
  EXPECT_EQ(PlaneProjection({1e300, 0}, {1e-300, 0}), (Vec2{1e300, 0}));
}

// The area is x1·y2 - y1·x2, so swapping the vectors changes its sign: 1·1 - 0·0 = 1 one way, 0·0
// - 1·1 = -1 the other. Parallel vectors give 2·2 - 4·1 = 0.
TEST(ParallelogramArea, SignFollowsTheTurn) {
  EXPECT_EQ(ParallelogramArea({1, 0}, {0, 1}), 1);
  EXPECT_EQ(ParallelogramArea({0, 1}, {1, 0}), -1);
  EXPECT_EQ(ParallelogramArea({2, 4}, {1, 2}), 0);
  // 1e200·1e200 − 1e200·(1e200 − ...) cancels in extended precision.
  EXPECT_EQ(ParallelogramArea({1e200, 1}, {1e200, 1}), 0);
}

TEST(SpaceVectors, LengthProjectionsAndProduct) {
  EXPECT_EQ(VectorLength({3, 4, 12}), 13);
  EXPECT_EQ(VectorLength({1e300, 1e300, 0}), std::sqrt(2.0) * 1e300);
  EXPECT_EQ(SpaceProjection({1, 2, 3}, {0, 0, 2}), (Vec3{0, 0, 3}));
  EXPECT_EQ(SpaceProjection({2, 0, 0}, {1, -1, 0}), (Vec3{1, -1, 0}));
  EXPECT_EQ(SpaceProjection({2, 0, 0}, {0, 0, 0}), std::nullopt);
  EXPECT_EQ(ProjectionOntoPlane({1, 2, 3}, {0, 0, 1}), (Vec3{1, 2, 0}));
  // The part along the normal is (1/2)·(1,-1,0) = (0.5,-0.5,0); taking it from (1,0,0) leaves
  // (0.5,0.5,0).
  EXPECT_EQ(ProjectionOntoPlane({1, 0, 0}, {1, -1, 0}), (Vec3{0.5, 0.5, 0}));
  EXPECT_EQ(ProjectionOntoPlane({1, 0, 0}, {0, 0, 0}), std::nullopt);
  EXPECT_EQ(SpaceProjection({0, 0, 1e300}, {0, 0, 1e-300}), (Vec3{0, 0, 1e300}));
  // The x part must cancel to exactly 0 although the factor is about 1e600; any remainder of 1e300
  // would swamp the 7.
  EXPECT_EQ(ProjectionOntoPlane({1e300, 0, 7}, {1e-300, 0, 0}), (Vec3{0, 0, 7}));
  EXPECT_EQ(CrossProduct({2, 3, 4}, {5, 6, 7}), (Vec3{-3, 6, -3}));
  EXPECT_EQ(CrossProduct({1, 0, 0}, {2, 0, 0}), (Vec3{0, 0, 0}));
  EXPECT_EQ(CrossProduct({1, 0, 0}, {0, 1, 0}), (Vec3{0, 0, 1}));
}

TEST(SpaceVectors, Distances) {
  EXPECT_EQ(PointPlaneDistance({1, 2, 3}, {0, 0, 1, 0}), 3);
  EXPECT_EQ(PointPlaneDistance({1, 1, 0}, {1, -1, 0, 0}), 0);
  // |2·0 - 4| / 2 = 2: the sign is dropped and the length of the normal divided out.
  EXPECT_EQ(PointPlaneDistance({0, 0, 0}, {0, 0, 2, -4}), 2);
  EXPECT_EQ(PointPlaneDistance({1, 2, 3}, {0, 0, 0, 5}), std::nullopt);

  const auto distance = [](Vec3 p1, Vec3 d1, Vec3 p2, Vec3 d2) {
    return SkewLinesDistance({p1, d1}, {p2, d2});
  };
  EXPECT_EQ(distance({0, 0, 0}, {1, 0, 0}, {0, 0, 5}, {0, 1, 0}), 5);
  EXPECT_EQ(FormatFixed(*distance({0, 0, 0}, {1, 0, 0}, {0, 0, 2}, {0, 1, 1}), 1, 8), "1.41421356");
  EXPECT_EQ(distance({0, 0, 0}, {1, 1, 1}, {1, 0, 0}, {2, 2, 2}), std::nullopt);
  // A zero direction makes the cross product zero just as parallel lines do, so it gives no
  // distance either.
  EXPECT_EQ(distance({0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}), std::nullopt);
  EXPECT_EQ(distance({3, 0, 0}, {1, 0, 0}, {-7, 0, 0}, {0, 1, 0}), 0);  // crossing lines
  // Directions whose cross product overflows or vanishes as doubles.
  EXPECT_EQ(distance({0, 0, 0}, {1e200, 0, 0}, {0, 0, 5}, {0, 1e200, 0}), 5);
  // The cross product here is about 1e-400, zero as a double, and must not be mistaken for
  // parallel lines.
  EXPECT_EQ(distance({0, 0, 0}, {1e-200, 0, 0}, {0, 0, 5}, {0, 1e-200, 0}), 5);
}

}  // namespace
}  // namespace zyrak

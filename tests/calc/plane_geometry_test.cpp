#include "calc/plane_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "shell/number_format.h"

namespace zyrak {
namespace {

TEST(DistancePointLine, PrintedDistances) {
  struct Case {
    double a, b;
    Point point;
    std::string shown;
  };
  const Case cases[] = {
      {1, 1, {0, 0}, " 0.7071068"},
      {1, 1, {2, 3}, " 0.0000000"},   // on the line
      {0, 5, {7, -1}, " 6.0000000"},  // horizontal line
      {-2, 0, {1, 3}, " 2.2360680"},
      {1e200, 0, {1, 0}, " 1.0000000"},  // a · a only fits in extended precision
      // The quotient of the two stored doubles is printed unrounded.
      {-863, 57.06, {370, -893400000000}, "1035224891.0366047"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatFixed(DistancePointLine(c.a, c.b, c.point), 10, 7), c.shown)
        << "a=" << c.a << " b=" << c.b << " (" << c.point.x << "," << c.point.y << ")";
  // The numerator is stored as a double before the division: beyond the range it stays infinite.
  EXPECT_TRUE(isinf(DistancePointLine(1e308, 1e308, {1e308, 0})));
}

TEST(DistancePointPoint, DistanceAndLineEquation) {
  struct Case {
    Point p1, p2;
    std::string distance, slope, intercept;  // fixed 10:7, 10:4, 10:4; "" when there is no equation
  };
  const Case cases[] = {
      {{1, 2}, {3, 6}, " 4.4721360", "    2.0000", "    0.0000"},
      {{4, 5}, {0, 5}, " 4.0000000", "    0.0000", "    5.0000"},
      {{2, 1}, {2, 7}, " 6.0000000", "", ""},
      {{2, 1}, {2, 1}, " 0.0000000", "", ""},
      {{0, -3}, {1, -1}, " 2.2360680", "    2.0000", "   -3.0000"},
      {{-1, 1}, {1, -1}, " 2.8284271", "   -1.0000", "    0.0000"},
      // The intercept comes from the unrounded slope and is printed unrounded.
      {{-253, 8386860000000}, {-546, 0}, "8386860000000.0000000", "28624095563.1399", "15628756177474.4027"},
      // Slope 0 / -1 is -0, the intercept -0 · 1 + (-0) too: both print with their minus.
      {{-2, -0.0}, {-1, -0.0}, " 1.0000000", "   -0.0000", "   -0.0000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.p1.x << "," << c.p1.y << ") (" << c.p2.x << "," << c.p2.y
                                    << ")");
    EXPECT_EQ(FormatFixed(DistancePointPoint(c.p1, c.p2), 10, 7), c.distance);
    const auto line = LineThrough(c.p1, c.p2);
    ASSERT_EQ(line.has_value(), !c.slope.empty());
    if (line) {
      EXPECT_EQ(FormatFixed(line->slope, 10, 4), c.slope);
      EXPECT_EQ(FormatFixed(line->intercept, 10, 4), c.intercept);
    }
  }
  // (x1 − x2)² only fits in extended precision; the distance itself is beyond the double range.
  EXPECT_EQ(FormatFixed(DistancePointPoint({1e200, 0}, {0, 0}), 10, 7),
            " 9.99999999999999970E+0199");  // the double nearest 1e200
  // Beyond the double range but not the extended one.
  EXPECT_EQ(FormatFixed(DistancePointPoint({-1.5e308, 0}, {1.5e308, 0}), 10, 7),
            " 3.00000000000000003E+0308");
  EXPECT_EQ(FormatFixed(LineThrough({0, 0}, {1e-300, 1e10})->slope, 10, 4), " 9.99999999999999975E+0309");
}

TEST(LinesIntersection, PointOrParallel) {
  const auto point = LinesIntersection({1, 1, 2}, {1, -1, 0});
  ASSERT_TRUE(point);
  EXPECT_EQ(FormatFixed(point->x, 10, 7), " 1.0000000");
  EXPECT_EQ(FormatFixed(point->y, 10, 7), " 1.0000000");
  const auto other = LinesIntersection({2, 0, 3}, {0, 4, -2});  // X = 1.5, Y = -0.5
  ASSERT_TRUE(other);
  EXPECT_EQ(FormatFixed(other->x, 10, 7), " 1.5000000");
  EXPECT_EQ(FormatFixed(other->y, 10, 7), "-0.5000000");
  const auto negativeZero = LinesIntersection({1, 0, -0.0}, {0, 1, 0});  // X = (-0 · 1 − 0 · 0) / 1
  ASSERT_TRUE(negativeZero);
  EXPECT_EQ(FormatFixed(negativeZero->x, 10, 7), "-0.0000000");
  EXPECT_EQ(FormatFixed(negativeZero->y, 10, 7), " 0.0000000");

  EXPECT_FALSE(LinesIntersection({1, 1, 2}, {2, 2, 7}));  // parallel
  EXPECT_FALSE(LinesIntersection({1, 1, 2}, {2, 2, 4}));  // the same line
  EXPECT_FALSE(LinesIntersection({0, 0, 1}, {0, 0, 1}));
}

TEST(LinesIntersection, DeterminantBeyondTheDoubleRangeGivesNoNumbers) {
  // D = 1e200 · 1e200 − 0 is stored as infinity: no point can be told.
  const auto point = LinesIntersection({1e200, 0, 1}, {0, 1e200, 1});
  ASSERT_TRUE(point);
  EXPECT_FALSE(isfinite(point->x));
  EXPECT_FALSE(isfinite(point->y));
  // A determinant in range with a quotient beyond the double range: printed
  // from the extended value.
  const auto far = LinesIntersection({1e-200, 0, 1e200}, {0, 1, 0});
  ASSERT_TRUE(far);
  EXPECT_EQ(FormatFixed(far->x, 10, 7), " 9.99999999999999988E+0399");
  EXPECT_EQ(FormatFixed(far->y, 10, 7), " 0.0000000");
}

}  // namespace
}  // namespace zyrak

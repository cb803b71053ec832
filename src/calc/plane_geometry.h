// Distances and intersections of points and straight lines in the plane.
// Results are worked out in extended precision and handed back unrounded, for
// the screens print them without keeping them; only the values named below
// are stored as doubles on the way. A stored value beyond the double range
// makes the result infinite or NaN, which the screens show as "too large".
#pragma once

#include <optional>

#include "shell/extended.h"

namespace zyrak {

struct Point {
  double x, y;
};

// Distance from (x, y) to the line Y = aX + b: |a·x + b − y| / √(a·a + 1),
// numerator and denominator stored as doubles before the division.
Extended DistancePointLine(double a, double b, Point point);

Extended DistancePointPoint(Point p1, Point p2);

// The line through two points with different x: Y = slope·X + intercept,
// the intercept worked out from the unrounded slope.
struct LineEquation {
  Extended slope, intercept;
};
// None when x1 = x2 (a vertical line, or twice the same point).
std::optional<LineEquation> LineThrough(Point p1, Point p2);

// a·X + b·Y = c
struct Line {
  double a, b, c;
};
struct Intersection {
  Extended x, y;
};
// None when the determinant a1·b2 − a2·b1 (stored as a double) is 0: the
// lines are parallel or the same. A determinant beyond the double range gives
// a point of NaNs.
std::optional<Intersection> LinesIntersection(const Line& l1, const Line& l2);

}  // namespace zyrak

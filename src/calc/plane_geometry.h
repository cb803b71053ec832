// Distances and intersections of points and straight lines in the plane.
// Results beyond the double range come back as infinity or NaN; the screens
// show those as "too large" instead of a number.
#pragma once

#include <optional>

namespace zyrak {

struct Point {
  double x, y;
};

// Distance from (x, y) to the line Y = aX + b: |a·x + b − y| / √(a·a + 1),
// numerator and denominator stored as doubles before the division.
double DistancePointLine(double a, double b, Point point);

double DistancePointPoint(Point p1, Point p2);

// The line through two points with different x: Y = slope·X + intercept.
struct LineEquation {
  double slope, intercept;
};
// None when x1 = x2 (a vertical line, or twice the same point).
std::optional<LineEquation> LineThrough(Point p1, Point p2);

// a·X + b·Y = c
struct Line {
  double a, b, c;
};
// None when the determinant a1·b2 − a2·b1 (stored as a double) is 0: the
// lines are parallel or the same. A determinant beyond the double range gives
// a point of NaNs.
std::optional<Point> LinesIntersection(const Line& l1, const Line& l2);

}  // namespace zyrak

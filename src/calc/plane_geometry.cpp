/*
 * Solves small plane-geometry tasks with closed formulas, each function standing alone and keeping
 * no state.
 */
#include "calc/plane_geometry.h"

#include <cmath>
#include <limits>

namespace zyrak {

Extended DistancePointLine(double a, double b, Point point) {
  // The line with a = 0.75, b = 0 and the point (0, 5) give 5 / 1.25 = 4.
  const double numerator = static_cast<double>(fabs(Extended{a} * point.x + b - point.y));
  const double denominator = static_cast<double>(sqrt(Extended{a} * a + 1));
  return Extended{numerator} / denominator;
}

Extended DistancePointPoint(Point p1, Point p2) {
  const Extended dx = Extended{p1.x} - p2.x, dy = Extended{p1.y} - p2.y;
  return sqrt(dx * dx + dy * dy);
}

std::optional<LineEquation> LineThrough(Point p1, Point p2) {
  if (p1.x == p2.x) return std::nullopt;
  const Extended slope = (Extended{p1.y} - p2.y) / (Extended{p1.x} - p2.x);
  // The intercept follows from p2 lying on the line: (1, 2) and (3, 6) give slope 2 and 2 · -3 + 6
  // = 0.
  return LineEquation{slope, slope * -p2.x + p2.y};
}

std::optional<Intersection> LinesIntersection(const Line& l1, const Line& l2) {
  const double d = static_cast<double>(Extended{l1.a} * l2.b - Extended{l2.a} * l1.b);
  if (d == 0) return std::nullopt;
  if (!isfinite(d)) {
    const Extended kNaN = std::numeric_limits<Extended>::quiet_NaN();
    return Intersection{kNaN, kNaN};
  }
  // Cramer's rule: X + Y = 3 and X - Y = 1 give d = -2 and the point (2, 1).
  return Intersection{(Extended{l1.c} * l2.b - Extended{l2.c} * l1.b) / d,
                      (Extended{l1.a} * l2.c - Extended{l2.a} * l1.c) / d};
}

}  // namespace zyrak

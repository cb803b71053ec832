#include "calc/plane_geometry.h"

#include <cmath>
#include <limits>

namespace zyrak {
namespace {

using Ld = long double;

double Result(Ld value) { return static_cast<double>(value) + 0.0; }  // no -0 on the screen

}  // namespace

double DistancePointLine(double a, double b, Point point) {
  const double numerator = static_cast<double>(std::fabs(Ld{a} * point.x + b - point.y));
  const double denominator = static_cast<double>(std::sqrt(Ld{a} * a + 1));
  return Result(Ld{numerator} / denominator);
}

double DistancePointPoint(Point p1, Point p2) {
  const Ld dx = Ld{p1.x} - p2.x, dy = Ld{p1.y} - p2.y;
  return Result(std::sqrt(dx * dx + dy * dy));
}

std::optional<LineEquation> LineThrough(Point p1, Point p2) {
  if (p1.x == p2.x) return std::nullopt;
  const Ld slope = (Ld{p1.y} - p2.y) / (Ld{p1.x} - p2.x);
  return LineEquation{Result(slope), Result(slope * -p2.x + p2.y)};
}

std::optional<Point> LinesIntersection(const Line& l1, const Line& l2) {
  const double d = static_cast<double>(Ld{l1.a} * l2.b - Ld{l2.a} * l1.b);
  if (d == 0) return std::nullopt;
  if (!std::isfinite(d)) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    return Point{kNaN, kNaN};
  }
  return Point{Result((Ld{l1.c} * l2.b - Ld{l2.c} * l1.b) / d),
               Result((Ld{l1.a} * l2.c - Ld{l2.a} * l1.c) / d)};
}

}  // namespace zyrak

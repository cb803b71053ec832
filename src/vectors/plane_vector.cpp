/*
 * Answers the plane-vector calculators' questions by widening the double components to Extended
 * before multiplying and narrowing when a result is returned.
 */
#include "vectors/plane_vector.h"

#include <cmath>

#include "shell/extended.h"

namespace zyrak {
namespace {

bool IsZero(Vec2 v) { return v.x == 0 && v.y == 0; }

}  // namespace

double ArcCos(double x) {
  if (isnan(x)) return x;
  if (x >= 1) return 0;
  if (x <= -1) return static_cast<double>(kPi);
  return static_cast<double>(acos(static_cast<Extended>(x)));
}

std::optional<double> PlaneAngle(Vec2 a, Vec2 b) {
  // A zero vector has length 0, so the quotient below would be 0/0.
  if (IsZero(a) || IsZero(b)) return std::nullopt;
  const Extended ax = a.x, ay = a.y, bx = b.x, by = b.y;
  const double cosine =
      static_cast<double>((ax * bx + ay * by) / (sqrt(ax * ax + ay * ay) * sqrt(bx * bx + by * by)));
  // For a = (1,0) and b = (0,2) the cosine is 0, so π/2 · 180 / π gives 90.
  return static_cast<double>(static_cast<Extended>(ArcCos(cosine)) * 180 / kPi);
}

std::optional<Vec2> PlaneProjection(Vec2 a, Vec2 b) {
  if (IsZero(b)) return std::nullopt;
  const Extended bx = b.x, by = b.y;
  // k stays in extended precision: a k beyond the double range can still give
  // a projection within it.
  const Extended k = (a.x * bx + a.y * by) / (bx * bx + by * by);
  // With a = (3,4) and b = (2,0), k = 6/4 = 1.5 and the result is (3,0).
  return Vec2{static_cast<double>(k * bx), static_cast<double>(k * by)};
}

double ParallelogramArea(Vec2 a, Vec2 b) {
  return static_cast<double>(static_cast<Extended>(a.x) * b.y - static_cast<Extended>(a.y) * b.x);
}

}  // namespace zyrak

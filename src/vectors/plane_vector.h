// The maths of the plane-vector calculators: no screens here.
#pragma once

#include <optional>

namespace zyrak {

struct Vec2 {
  double x = 0, y = 0;
  friend bool operator==(const Vec2&, const Vec2&) = default;
};

// The arccosine in radians, 0 to π. A cosine that rounding pushed a hair
// outside -1..1 counts as -1 or 1, so parallel and opposite vectors give
// exactly 0 and π.
double ArcCos(double x);

// The angle between a and b in degrees (0 to 180); none when either is the
// zero vector.
std::optional<double> PlaneAngle(Vec2 a, Vec2 b);

// The projection of a onto b; none when b is the zero vector.
std::optional<Vec2> PlaneProjection(Vec2 a, Vec2 b);

// The determinant a.x·b.y − a.y·b.x: the parallelogram's area, negative when b
// lies clockwise from a.
double ParallelogramArea(Vec2 a, Vec2 b);

}  // namespace zyrak

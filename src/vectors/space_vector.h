// The maths of the space-vector calculators: no screens here.
#pragma once

#include <optional>

namespace zyrak {

struct Vec3 {
  double x = 0, y = 0, z = 0;
  friend bool operator==(const Vec3&, const Vec3&) = default;
};

// The plane aX + bY + cZ + d = 0.
struct Plane {
  double a = 0, b = 0, c = 0, d = 0;
};

// A line through `point` along `direction`.
struct Line3 {
  Vec3 point, direction;
};

double VectorLength(Vec3 v);

// The projection of a onto b; none when b is the zero vector.
std::optional<Vec3> SpaceProjection(Vec3 a, Vec3 b);

// The projection of v onto the plane through the origin with normal n; none
// when n is the zero vector.
std::optional<Vec3> ProjectionOntoPlane(Vec3 v, Vec3 n);

Vec3 CrossProduct(Vec3 a, Vec3 b);

// None when the plane's (a, b, c) is the zero vector.
std::optional<double> PointPlaneDistance(Vec3 point, const Plane& plane);

// The perpendicular distance between two lines; none when the cross product
// of their directions is the zero vector (parallel or zero directions).
std::optional<double> SkewLinesDistance(const Line3& first, const Line3& second);

}  // namespace zyrak

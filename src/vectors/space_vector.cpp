#include "vectors/space_vector.h"

#include <cmath>

#include "shell/extended.h"

namespace zyrak {
namespace {

bool IsZero(Vec3 v) { return v.x == 0 && v.y == 0 && v.z == 0; }

Extended Dot(Vec3 a, Vec3 b) {
  return static_cast<Extended>(a.x) * b.x + static_cast<Extended>(a.y) * b.y +
         static_cast<Extended>(a.z) * b.z;
}

// k = (a·b) / (b·b), kept in extended precision: a k beyond the double
// range can still give a projection within it.
Extended ProjectionFactor(Vec3 a, Vec3 b) { return Dot(a, b) / Dot(b, b); }

}  // namespace

double VectorLength(Vec3 v) { return static_cast<double>(sqrt(Dot(v, v))); }

std::optional<Vec3> SpaceProjection(Vec3 a, Vec3 b) {
  if (IsZero(b)) return std::nullopt;
  const Extended k = ProjectionFactor(a, b);
  return Vec3{static_cast<double>(k * b.x), static_cast<double>(k * b.y), static_cast<double>(k * b.z)};
}

std::optional<Vec3> ProjectionOntoPlane(Vec3 v, Vec3 n) {
  if (IsZero(n)) return std::nullopt;
  const Extended k = ProjectionFactor(v, n);
  return Vec3{static_cast<double>(v.x - k * n.x), static_cast<double>(v.y - k * n.y),
              static_cast<double>(v.z - k * n.z)};
}

Vec3 CrossProduct(Vec3 a, Vec3 b) {
  const Extended ax = a.x, ay = a.y, az = a.z;
  return Vec3{static_cast<double>(ay * b.z - az * b.y), static_cast<double>(az * b.x - ax * b.z),
              static_cast<double>(ax * b.y - ay * b.x)};
}

std::optional<double> PointPlaneDistance(Vec3 point, const Plane& plane) {
  const Vec3 normal{plane.a, plane.b, plane.c};
  if (IsZero(normal)) return std::nullopt;
  return static_cast<double>(fabs(Dot(normal, point) + plane.d) / sqrt(Dot(normal, normal)));
}

std::optional<double> SkewLinesDistance(const Line3& first, const Line3& second) {
  // n = d1 × d2 stays in extended precision: as doubles, the product of long
  // directions overflows and that of short ones vanishes, and either would
  // spoil a distance that is well within range.
  const Vec3 d1 = first.direction, d2 = second.direction;
  const Extended nx = static_cast<Extended>(d1.y) * d2.z - static_cast<Extended>(d1.z) * d2.y;
  const Extended ny = static_cast<Extended>(d1.z) * d2.x - static_cast<Extended>(d1.x) * d2.z;
  const Extended nz = static_cast<Extended>(d1.x) * d2.y - static_cast<Extended>(d1.y) * d2.x;
  if (nx == 0 && ny == 0 && nz == 0) return std::nullopt;
  const Extended wx = static_cast<Extended>(second.point.x) - first.point.x;
  const Extended wy = static_cast<Extended>(second.point.y) - first.point.y;
  const Extended wz = static_cast<Extended>(second.point.z) - first.point.z;
  return static_cast<double>(fabs(nx * wx + ny * wy + nz * wz) / sqrt(nx * nx + ny * ny + nz * nz));
}

}  // namespace zyrak

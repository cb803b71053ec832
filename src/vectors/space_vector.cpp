#include "vectors/space_vector.h"

#include <cmath>

namespace zyrak {
namespace {

bool IsZero(Vec3 v) { return v.x == 0 && v.y == 0 && v.z == 0; }

long double Dot(Vec3 a, Vec3 b) {
  return static_cast<long double>(a.x) * b.x + static_cast<long double>(a.y) * b.y +
         static_cast<long double>(a.z) * b.z;
}

// k = (a·b) / (b·b), kept in extended precision: a k beyond the double
// range can still give a projection within it.
long double ProjectionFactor(Vec3 a, Vec3 b) { return Dot(a, b) / Dot(b, b); }

}  // namespace

double VectorLength(Vec3 v) { return static_cast<double>(std::sqrt(Dot(v, v))); }

std::optional<Vec3> SpaceProjection(Vec3 a, Vec3 b) {
  if (IsZero(b)) return std::nullopt;
  const long double k = ProjectionFactor(a, b);
  return Vec3{static_cast<double>(k * b.x), static_cast<double>(k * b.y), static_cast<double>(k * b.z)};
}

std::optional<Vec3> ProjectionOntoPlane(Vec3 v, Vec3 n) {
  if (IsZero(n)) return std::nullopt;
  const long double k = ProjectionFactor(v, n);
  return Vec3{static_cast<double>(v.x - k * n.x), static_cast<double>(v.y - k * n.y),
              static_cast<double>(v.z - k * n.z)};
}

Vec3 CrossProduct(Vec3 a, Vec3 b) {
  const long double ax = a.x, ay = a.y, az = a.z;
  return Vec3{static_cast<double>(ay * b.z - az * b.y), static_cast<double>(az * b.x - ax * b.z),
              static_cast<double>(ax * b.y - ay * b.x)};
}

std::optional<double> PointPlaneDistance(Vec3 point, const Plane& plane) {
  const Vec3 normal{plane.a, plane.b, plane.c};
  if (IsZero(normal)) return std::nullopt;
  return static_cast<double>(std::fabs(Dot(normal, point) + plane.d) / std::sqrt(Dot(normal, normal)));
}

std::optional<double> SkewLinesDistance(const Line3& first, const Line3& second) {
  // n = d1 × d2 stays in extended precision: as doubles, the product of long
  // directions overflows and that of short ones vanishes, and either would
  // spoil a distance that is well within range.
  const Vec3 d1 = first.direction, d2 = second.direction;
  const long double nx = static_cast<long double>(d1.y) * d2.z - static_cast<long double>(d1.z) * d2.y;
  const long double ny = static_cast<long double>(d1.z) * d2.x - static_cast<long double>(d1.x) * d2.z;
  const long double nz = static_cast<long double>(d1.x) * d2.y - static_cast<long double>(d1.y) * d2.x;
  if (nx == 0 && ny == 0 && nz == 0) return std::nullopt;
  const long double wx = static_cast<long double>(second.point.x) - first.point.x;
  const long double wy = static_cast<long double>(second.point.y) - first.point.y;
  const long double wz = static_cast<long double>(second.point.z) - first.point.z;
  return static_cast<double>(std::fabs(nx * wx + ny * wy + nz * wz) / std::sqrt(nx * nx + ny * ny + nz * nz));
}

}  // namespace zyrak

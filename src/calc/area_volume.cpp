#include "calc/area_volume.h"

namespace zyrak {
namespace {

using Ld = long double;

// + 0.0: a zero result prints as 0.0000000, also when one dimension was negative.
double Result(Ld value) { return static_cast<double>(value) + 0.0; }

}  // namespace

// The products run left to right as the formulas are written: r · r · π, not π · r².
double ParallelogramArea(double height, double baseline) { return Result(Ld{height} * baseline); }
double CircleArea(double radius) { return Result(Ld{radius} * radius * kPi); }
double CircleCircumference(double radius) { return Result(2.0L * radius * kPi); }
double CylinderCurvedSurface(double radius, double height) { return Result(kTwoPi * radius * height); }
double CylinderVolume(double radius, double height) { return Result(Ld{radius} * radius * kPi * height); }
double TrapeziumArea(double height, double sideA, double sideB) {
  return Result(0.5L * height * (Ld{sideA} + sideB));
}
double SphereSurface(double radius) { return Result(kFourPi * radius * radius); }
double SphereVolume(double radius) { return Result(kFourThirdsPi * radius * radius * radius); }
double ConeCurvedSurface(double radius, double sideLine) { return Result(kPi * radius * sideLine); }
double ConeVolume(double radius, double height) { return Result(kThirdPi * radius * radius * height); }
double EllipseArea(double halfAxis1, double halfAxis2) { return Result(kPi * halfAxis1 * halfAxis2); }

}  // namespace zyrak

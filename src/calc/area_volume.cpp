#include "calc/area_volume.h"

namespace zyrak {

// The products run left to right as the formulas are written: r · r · π, not
// π · r². A zero keeps its sign: -2 · 0 is -0 and prints so.
Extended ParallelogramArea(double height, double baseline) { return Extended{height} * baseline; }
Extended CircleArea(double radius) { return Extended{radius} * radius * kPi; }
Extended CircleCircumference(double radius) { return Extended{2.0L} * radius * kPi; }
Extended CylinderCurvedSurface(double radius, double height) { return kTwoPi * radius * height; }
Extended CylinderVolume(double radius, double height) { return Extended{radius} * radius * kPi * height; }
Extended TrapeziumArea(double height, double sideA, double sideB) {
  return Extended{0.5L} * height * (Extended{sideA} + sideB);
}
Extended SphereSurface(double radius) { return kFourPi * radius * radius; }
Extended SphereVolume(double radius) { return kFourThirdsPi * radius * radius * radius; }
Extended ConeCurvedSurface(double radius, double sideLine) { return kPi * radius * sideLine; }
Extended ConeVolume(double radius, double height) { return kThirdPi * radius * radius * height; }
Extended EllipseArea(double halfAxis1, double halfAxis2) { return kPi * halfAxis1 * halfAxis2; }

}  // namespace zyrak

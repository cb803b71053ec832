// Areas, surfaces, circumferences and volumes of the seven figures. Each is
// worked out in extended precision from the dimensions as typed (no check of
// sign or consistency) and handed back as a double; a result beyond the
// double range comes back as infinity.
#pragma once

namespace zyrak {

// Extended-precision constants, each the long double nearest the exact value.
inline constexpr long double kPi = 3.14159265358979324L;
inline constexpr long double kTwoPi = 6.28318530717958648L;
inline constexpr long double kFourPi = 12.5663706143591730L;
inline constexpr long double kFourThirdsPi = 4.18879020478639098L;
inline constexpr long double kThirdPi = 1.04719755119659775L;

double ParallelogramArea(double height, double baseline);
double CircleArea(double radius);
double CircleCircumference(double radius);
double CylinderCurvedSurface(double radius, double height);
double CylinderVolume(double radius, double height);
double TrapeziumArea(double height, double sideA, double sideB);
double SphereSurface(double radius);
double SphereVolume(double radius);
double ConeCurvedSurface(double radius, double sideLine);
double ConeVolume(double radius, double height);
double EllipseArea(double halfAxis1, double halfAxis2);

}  // namespace zyrak

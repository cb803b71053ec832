// Areas, surfaces, circumferences and volumes of the seven figures. Each is
// worked out in extended precision from the dimensions as typed (no check of
// sign or consistency) and handed back unrounded, for the screen prints it
// without keeping it. With double dimensions no product leaves the extended
// range.
#pragma once

#include "shell/extended.h"

namespace zyrak {

// The extended values nearest the exact multiples of pi (kPi, beside
// Extended), rounded once from their literals.
inline const Extended kTwoPi = Extended{6.28318530717958647692528676656L};
inline const Extended kFourPi = Extended{12.5663706143591729538505735331L};
inline const Extended kFourThirdsPi = Extended{4.18879020478639098461685784437L};
inline const Extended kThirdPi = Extended{1.04719755119659774615421446109L};

Extended ParallelogramArea(double height, double baseline);
Extended CircleArea(double radius);
Extended CircleCircumference(double radius);
Extended CylinderCurvedSurface(double radius, double height);
Extended CylinderVolume(double radius, double height);
Extended TrapeziumArea(double height, double sideA, double sideB);
Extended SphereSurface(double radius);
Extended SphereVolume(double radius);
Extended ConeCurvedSurface(double radius, double sideLine);
Extended ConeVolume(double radius, double height);
Extended EllipseArea(double halfAxis1, double halfAxis2);

}  // namespace zyrak

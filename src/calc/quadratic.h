// The maths of the quadratic-equation screen.
#pragma once

#include <optional>

#include "shell/extended.h"

namespace zyrak {

// The roots are only printed, never kept, so they stay extended: rounding
// them to double would change the last printed digit, and a root beyond the
// double range is still a number to print.
struct QuadraticRoots {
  Extended first, second;  // (-B + √D) / 2A and (-B - √D) / 2A
};

struct QuadraticSolution {
  bool overflow = false;                // the discriminant is beyond the double range
  std::optional<QuadraticRoots> roots;  // none when D < 0 or on overflow
};

// Discriminant B·B − 4·A·C worked out in extended precision and stored as a
// double; the roots are computed from that stored value in extended precision.
QuadraticSolution SolveQuadratic(double a, double b, double c);

}  // namespace zyrak

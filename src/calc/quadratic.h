// The maths of the quadratic-equation screen.
#pragma once

#include <optional>

namespace zyrak {

struct QuadraticRoots {
  double first, second;  // (-B + √D) / 2A and (-B - √D) / 2A
};

struct QuadraticSolution {
  bool overflow = false;                // the discriminant or a root is beyond the double range
  std::optional<QuadraticRoots> roots;  // none when D < 0 or on overflow
};

// Discriminant B·B − 4·A·C worked out in extended precision and stored as a
// double; the roots are computed from that stored value.
QuadraticSolution SolveQuadratic(double a, double b, double c);

}  // namespace zyrak

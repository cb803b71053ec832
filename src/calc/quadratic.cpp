#include "calc/quadratic.h"

#include <cmath>

#include "shell/extended.h"

namespace zyrak {

QuadraticSolution SolveQuadratic(double a, double b, double c) {
  const Extended bl = b;
  const double d = static_cast<double>(bl * bl - Extended{4.0L} * a * c);
  QuadraticSolution solution;
  if (!isfinite(d)) {
    solution.overflow = true;
    return solution;
  }
  if (d < 0) return solution;
  const Extended root = sqrt(static_cast<Extended>(d));
  const Extended twoA = Extended{2.0L} * a;
  // + 0 turns a root of -0 into 0, so a double root of 0 prints the same on
  // both lines. With A and B doubles and D finite, neither root overflows
  // the extended range.
  solution.roots = QuadraticRoots{(-bl + root) / twoA + Extended{0.0L}, (-bl - root) / twoA + Extended{0.0L}};
  return solution;
}

}  // namespace zyrak

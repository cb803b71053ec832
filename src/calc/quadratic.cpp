#include "calc/quadratic.h"

#include <cmath>

namespace zyrak {

QuadraticSolution SolveQuadratic(double a, double b, double c) {
  const long double bl = b;
  const double d = static_cast<double>(bl * bl - 4.0L * a * c);
  QuadraticSolution solution;
  if (!std::isfinite(d)) {
    solution.overflow = true;
    return solution;
  }
  if (d < 0) return solution;
  const long double root = std::sqrt(static_cast<long double>(d));
  const long double twoA = 2.0L * a;
  // + 0 turns a root of -0 into 0, so a double root of 0 prints the same on
  // both lines. With A and B doubles and D finite, neither root overflows
  // the extended range.
  solution.roots = QuadraticRoots{(-bl + root) / twoA + 0.0L, (-bl - root) / twoA + 0.0L};
  return solution;
}

}  // namespace zyrak

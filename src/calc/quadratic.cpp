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
  const QuadraticRoots roots{static_cast<double>((-bl + root) / twoA), static_cast<double>((-bl - root) / twoA)};
  if (!std::isfinite(roots.first) || !std::isfinite(roots.second)) {
    solution.overflow = true;
  } else {
    solution.roots = roots;
  }
  return solution;
}

}  // namespace zyrak

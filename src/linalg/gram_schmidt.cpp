#include "linalg/gram_schmidt.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "shell/extended.h"

namespace zyrak {

double ProjectionCoefficient(const Matrix& a, const Matrix& r, int j, int k) {
  double sum = 0;
  for (int i = 1; i <= a.rows; ++i)
    sum = static_cast<double>(sum + static_cast<Extended>(a.at(j, i)) * r.at(k, i));
  return sum;
}

double ColumnNorm(const Matrix& m, int column) {
  double sum = 0, largest = 0;
  for (int i = 1; i <= m.rows; ++i) {
    const Extended x = m.at(column, i);
    sum = static_cast<double>(sum + x * x);
    largest = std::max(largest, fabs(m.at(column, i)));
  }
  if (!(sum < DBL_MIN) || largest == 0) return static_cast<double>(sqrt(Extended{sum}));
  // The sum of squares underflowed (to 0 or a subnormal) although the column
  // is not zero: the same sum over the elements divided by the largest
  // magnitude, whose square root is then scaled back.
  double scaled = 0;
  for (int i = 1; i <= m.rows; ++i) {
    const Extended x = m.at(column, i) / Extended{largest};
    scaled = static_cast<double>(scaled + x * x);
  }
  return static_cast<double>(largest * sqrt(Extended{scaled}));
}

GramSchmidtOutcome GramSchmidt(const Matrix& a, Matrix& r) {
  r.columns = a.columns;
  r.rows = a.rows;
  const int m = a.rows;
  Matrix w;  // the work column W, kept as column 1
  w.columns = 1;
  w.rows = a.rows;
  for (int j = 1; j <= a.columns; ++j) {
    for (int i = 1; i <= m; ++i) w.at(1, i) = a.at(j, i);
    for (int k = j - 1; k >= 1; --k) {
      const double c = ProjectionCoefficient(a, r, j, k);
      for (int i = 1; i <= m; ++i)
        w.at(1, i) = static_cast<double>(w.at(1, i) - static_cast<Extended>(c) * r.at(k, i));
    }
    const double len = ColumnNorm(w, 1);
    if (len == 0 || len < kDependentShare * ColumnNorm(a, j)) return GramSchmidtOutcome::Dependent;
    for (int i = 1; i <= m; ++i) r.at(j, i) = static_cast<double>(Extended{1.0L} / len * w.at(1, i));
  }
  return GramSchmidtOutcome::Done;
}

}  // namespace zyrak

// The digits four screens print, for inputs read from a file, one case a
// line: built natively (as the terminal prints them) and for WebAssembly (as
// the page does), so that same_digits.mjs can compare the two.
//   plane VX VY VZ NX NY NZ              projection onto a plane, 1:8
//   probability V1 P1 V2 P2 ...          mean, variance, dispersion, 10:7
//   interest KIND AMOUNT PERCENT PERIODS capital, savings or loan, 10:7
//   integral A B C0 C1 ... CN            the definite integral from A to B, 1:4
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/calc_screen.h"
#include "calc/integral.h"
#include "calc/integral_screen.h"
#include "calc/interest.h"
#include "calc/probability.h"
#include "shell/number_format.h"
#include "vectors/space_vector.h"
#include "vectors/vector_screen_parts.h"

namespace {

using namespace zyrak;

std::string Fixed(Extended value, FixedNotation notation) {
  return isfinite(value) ? FormatFixed(value, notation.width, notation.decimals) : "too large";
}

std::string Case(std::istringstream& in) {
  std::string kind;
  in >> kind;
  std::vector<double> x;
  for (double v = 0; in >> v;) x.push_back(v);
  if (kind == "plane" && x.size() == 6) {
    const auto p = ProjectionOntoPlane({x[0], x[1], x[2]}, {x[3], x[4], x[5]});
    if (!p) return "none";
    return Fixed(p->x, kVectorNotation) + " " + Fixed(p->y, kVectorNotation) + " " +
           Fixed(p->z, kVectorNotation);
  }
  if (kind == "probability" && x.size() % 2 == 0) {
    ProbabilitySums sums;
    for (size_t k = 0; k < x.size(); k += 2) sums.Add(x[k], x[k + 1]);
    if (sums.OverHundred() || sums.UnderHundred()) return "total";
    const Moments m = MomentsOf(sums);
    return Fixed(m.mean, kResultNotation) + " " + Fixed(m.variance, kResultNotation) + " " +
           (m.dispersion ? Fixed(*m.dispersion, kResultNotation) : "none");
  }
  if (kind == "interest" && x.size() == 4) {
    InterestResult (*const formulas[])(double, double, double) = {ExtrapolateCapital, AnnuitySavings,
                                                                  AnnuityLoan};
    const InterestResult r = formulas[static_cast<int>(x[0]) % 3](x[1], x[2], x[3]);
    return r.outcome == InterestResult::Outcome::kValue ? Fixed(r.value, kResultNotation) : "message";
  }
  if (kind == "integral" && x.size() >= 4 && x.size() <= kMaxPolynomialDegree + 3) {
    Polynomial polynomial{};
    polynomial.degree = static_cast<int>(x.size()) - 3;
    for (int k = 0; k <= polynomial.degree; ++k) polynomial.coefficients[k] = x[k + 2];
    return Fixed(DefiniteIntegral(polynomial, x[0], x[1]), kDefiniteNotation);
  }
  return "unknown case";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: zyrak_same_digits CASES-FILE\n";
    return 2;
  }
  std::ifstream file(argv[1]);
  for (std::string line; std::getline(file, line);) {
    std::istringstream in(line);
    std::cout << Case(in) << '\n';
  }
  return file.eof() ? 0 : 1;
}

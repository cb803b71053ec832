// Polynomials and the search for their real roots in an interval: a coarse
// scan for sign changes, then four finer scans around each root.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace zyrak {

inline constexpr int kMaxPolynomialDegree = 20;
inline constexpr int kMaxRoots = 20;

struct Polynomial {
  uint8_t degree = 0;  // the highest power asked for; its coefficient may be 0
  std::array<double, kMaxPolynomialDegree + 1> coefficients{};  // index k belongs to x^k
};

// The value at x as the roots screen defines it: each power x^k formed afresh
// by k - 1 multiplications, every product and partial sum stored as a double.
double EvaluatePolynomial(const Polynomial& polynomial, double x);

// The same doubles, bit for bit, with each power built from the one before.
double EvaluatePolynomialFast(const Polynomial& polynomial, double x);

// Point n of the grid start, start + step, ... (each point the one before
// plus step, in extended precision, stored as a double) that lies at or
// below end; none when the grid ends before it or stops advancing. Runs of
// additions with the same effect are taken in one stride.
std::optional<double> GridPoint(double start, double step, double end, size_t n);

struct RootSearch {
  int rootCount = 0;
  std::array<double, kMaxRoots> roots{};  // ascending by the coarse estimates
  std::array<bool, kMaxRoots> exact{};    // a grid point where the value is exactly 0
  bool tableFull = false;                 // more roots were seen than the table holds
};

// How a search evaluates and narrows: by default the fast evaluation, the
// coarse scan stepping over blocks of points where the value provably keeps
// one sign, and a window whose grid allows it walked outwards from the
// estimate. The same search done the long way (EvaluatePolynomial, every
// point of the scan and of every window) gives the same roots; the tests and
// benchmarks compare against it.
struct RootSearchMethod {
  double (*evaluate)(const Polynomial&, double) = EvaluatePolynomialFast;
  bool walkOutwards = true;
  bool skipSignBlocks = true;
};

// Roots in [start, end] (start < end). Each root is narrowed to the sign
// change nearest its estimate, so close roots each keep their own.
RootSearch SearchRoots(const Polynomial& polynomial, double start, double end, RootSearchMethod method = {});

}  // namespace zyrak

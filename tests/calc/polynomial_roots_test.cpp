#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calc/polynomial.h"
#include "literal_root_search.h"
#include "polynomial_builder.h"
#include "shell/number_format.h"

namespace zyrak {
namespace {

using test::FromRoots;
using test::Make;
using test::SearchRootsLiteral;

std::vector<std::string> Listed(const RootSearch& s) {
  std::vector<std::string> out;
  for (int i = 0; i < s.rootCount; ++i) out.push_back(FormatFixed(s.roots[i], 1, 4));
  return out;
}

struct RootCase {
  const char* name;
  Polynomial polynomial;
  double start, end;
  std::vector<std::string> roots;
};

TEST(SearchRoots, ListsTheRootsInTheInterval) {
  const RootCase cases[] = {
      {"x^3 - x", Make({1, 0, -1, 0}), -2, 2, {"-1.0000", "0.0000", "1.0000"}},
      {"x^4 - 5x^2 + 4", Make({1, 0, -5, 0, 4}), -3, 3, {"-2.0000", "-1.0000", "1.0000", "2.0000"}},
      {"x^3 + x + 1 has none", Make({1, 0, 1, 1}), 0, 3, {}},
      // The second window also holds the sign change at 0.96; the nearest one wins.
      {"(x-0.96)(x-1.04)(x-5)", Make({1, -7, 10.9984, -4.992}), 0, 6, {"0.9600", "1.0400", "5.0000"}},
      {"two roots in one coarse step", Make({1, -7.1, 11.6016, -5.508}), 0, 6, {"5.0000"}},
      {"a double root makes no sign change", Make({1, -3.06, 0.0609, 4.1209}), -3, 3, {"-1.0000"}},
      {"degree 20 with a zero top coefficient",
       Make({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, -2, 0}),
       -3,
       3,
       {"-1.4142", "0.0000", "1.4142"}},
  };
  for (const RootCase& c : cases) {
    const RootSearch s = SearchRoots(c.polynomial, c.start, c.end);
    EXPECT_EQ(Listed(s), c.roots) << c.name;
    EXPECT_FALSE(s.tableFull) << c.name;
  }
}

TEST(SearchRoots, AZeroAtTheStartIsExactAndNotRefined) {
  const RootSearch s = SearchRoots(Make({1, 0, 0, 0}), 0, 1);
  ASSERT_EQ(s.rootCount, 1);
  EXPECT_TRUE(s.exact[0]);
  EXPECT_EQ(std::bit_cast<uint64_t>(s.roots[0]), 0u);
}

TEST(SearchRoots, TheZeroPolynomialFillsTheTableAndStops) {
  const RootSearch s = SearchRoots(Make({0, 0, 0, 0}), 0, 10);
  EXPECT_EQ(s.rootCount, kMaxRoots);
  EXPECT_TRUE(s.tableFull);
  // The coarse grid points, each exact: 0, 0.1, 0.2, ..., by repeated addition.
  double x = 0;
  for (int i = 0; i < kMaxRoots; ++i) {
    EXPECT_TRUE(s.exact[i]);
    EXPECT_EQ(s.roots[i], x) << i;
    x = static_cast<double>(static_cast<Extended>(x) + 0.1);
  }
  // Exactly 20 sign changes do not count as too many.
  Polynomial twenty;
  twenty.degree = 20;
  twenty.coefficients[0] = 1;
  for (int k = 0; k < 20; ++k) {  // (x - 0.5)(x - 1.5)...(x - 19.5)
    for (int j = k + 1; j >= 0; --j)
      twenty.coefficients[j] = (j > 0 ? twenty.coefficients[j - 1] : 0) - (k + 0.5) * twenty.coefficients[j];
  }
  const RootSearch all = SearchRoots(twenty, 0.01, 19.99);
  EXPECT_EQ(all.rootCount, 20);
  EXPECT_FALSE(all.tableFull);
}

TEST(SearchRoots, OverflowAndALostStepEndTheSearchQuietly) {
  // Values beyond the double range: infinities and inf - inf.
  Polynomial huge = Make({1e300, -1e300, 1e300, 0});
  huge.degree = 20;
  huge.coefficients[20] = 1e300;
  huge.coefficients[19] = -1e300;
  EXPECT_EQ(SearchRoots(huge, 1e10, 1e10 + 5).rootCount, 0);
  // 0.1 added to 1e300 leaves it unchanged: the grid cannot advance.
  EXPECT_EQ(SearchRoots(Make({1, 0, 0, -1}), 1e300, 1e301).rootCount, 0);
  // Near 1e12 a step of 0.00001 is lost in the rounding: the last pass's
  // window cannot advance and the root keeps the estimate of the pass before.
  const Polynomial far = Make({1, -(1e12 + 0.5), 0, 0});
  const RootSearch s = SearchRoots(far, 1e12, 1e12 + 1);
  ASSERT_EQ(s.rootCount, 1);
  EXPECT_NEAR(s.roots[0], 1e12 + 0.5, 1e-3);
  EXPECT_EQ(s.roots[0], SearchRootsLiteral(far, 1e12, 1e12 + 1).roots[0]);
}

// The refinement as first written: each window scanned from the left, the
// first zero or sign change taken. Wherever a window holds one sign change
// the search must give exactly this.
RootSearch FirstFromTheLeft(const Polynomial& p, double start, double end) {
  auto add = [](double a, Extended b) { return static_cast<double>(a + b); };
  auto sub = [](double a, Extended b) { return static_cast<double>(a - b); };
  auto opposite = [](double v, double w) { return (v < 0 && w > 0) || (v > 0 && w < 0); };
  RootSearch s;
  double step = 0.1, half = 0.05;
  double x = start, previous = EvaluatePolynomial(p, x);
  if (previous == 0) s.roots[s.rootCount] = x, s.exact[s.rootCount++] = true;
  for (x = add(x, step); x <= end; x = add(x, step)) {
    const double value = EvaluatePolynomial(p, x);
    if (value == 0)
      s.roots[s.rootCount] = x, s.exact[s.rootCount++] = true;
    else if (opposite(value, previous))
      s.roots[s.rootCount] = sub(x, half), s.exact[s.rootCount++] = false;
    previous = value;
  }
  for (int pass = 0; pass < 4; ++pass) {
    step = static_cast<double>(static_cast<Extended>(step) / 10);
    half = static_cast<double>(static_cast<Extended>(step) / 2);
    for (int i = 0; i < s.rootCount; ++i) {
      if (s.exact[i]) continue;
      const double windowEnd = add(s.roots[i], Extended{0.1L});
      x = sub(s.roots[i], Extended{0.1L});
      previous = EvaluatePolynomial(p, x);
      if (previous == 0) {
        s.roots[i] = x, s.exact[i] = true;
        continue;
      }
      for (x = add(x, step); x <= windowEnd; x = add(x, step)) {
        const double value = EvaluatePolynomial(p, x);
        if (value == 0) {
          s.roots[i] = x, s.exact[i] = true;
          break;
        }
        if (opposite(value, previous)) {
          s.roots[i] = sub(x, half);
          break;
        }
        previous = value;
      }
    }
  }
  return s;
}

void ExpectSame(const RootSearch& a, const RootSearch& b, const std::string& what) {
  ASSERT_EQ(a.rootCount, b.rootCount) << what;
  for (int i = 0; i < a.rootCount; ++i) {
    EXPECT_EQ(std::bit_cast<uint64_t>(a.roots[i]), std::bit_cast<uint64_t>(b.roots[i]))
        << what << " root " << i;
    EXPECT_EQ(a.exact[i], b.exact[i]) << what << " root " << i;
  }
  EXPECT_EQ(a.tableFull, b.tableFull) << what;
}

TEST(SearchRoots, SeparatedRootsGiveExactlyTheFirstFromTheLeftResult) {
  // Where a window holds two sign changes the two rules part: the first from
  // the left lists 0.96 twice.
  const Polynomial close = Make({1, -7, 10.9984, -4.992});
  EXPECT_EQ(Listed(FirstFromTheLeft(close, 0, 6)), (std::vector<std::string>{"0.9600", "0.9600", "5.0000"}));

  std::mt19937_64 random(13);
  for (int trial = 0; trial < 40; ++trial) {
    const int degree = 3 + static_cast<int>(random() % 6);
    std::vector<double> roots;
    double r = std::uniform_real_distribution<double>(-4, -3)(random);
    for (int k = 0; k < degree; ++k, r += std::uniform_real_distribution<double>(0.45, 1.2)(random))
      roots.push_back(r);
    const Polynomial p = FromRoots(roots, std::uniform_real_distribution<double>(-3, 3)(random));
    const double start = roots.front() - 0.37, end = roots.back() + 0.41;
    ExpectSame(SearchRoots(p, start, end), FirstFromTheLeft(p, start, end), "trial " + std::to_string(trial));
  }
}

TEST(SearchRoots, TheWalkFromTheEstimateFindsWhatTheWholeWindowFinds) {
  // Close roots (several sign changes in a window), multiple roots and
  // large offsets, against the scan of every point of every window.
  std::mt19937_64 random(7);
  for (int trial = 0; trial < 25; ++trial) {
    const int degree = 3 + static_cast<int>(random() % 8);
    const double offset = trial % 5 == 4 ? 1e6 : 0;
    std::vector<double> roots;
    double r = offset + std::uniform_real_distribution<double>(-2, -1)(random);
    for (int k = 0; k < degree; ++k) {
      roots.push_back(r);
      const int gap = static_cast<int>(random() % 4);
      r += gap == 0 ? 0 : gap == 1 ? std::uniform_real_distribution<double>(0.01, 0.09)(random) : 0.3;
    }
    const Polynomial p = FromRoots(roots, 1);
    const double start = roots.front() - 1, end = roots.back() + 1;
    ExpectSame(SearchRoots(p, start, end), SearchRootsLiteral(p, start, end),
               "trial " + std::to_string(trial));
  }
}

// The scan steps over blocks of points where the value provably keeps one
// sign. Wide intervals with roots where a block is likely to end (a
// power-of-two number of steps from the start), double roots, roots at
// grid points (exact zeros and zeros lost in rounding noise) and a root at
// the root bound: the search must give what the literal one gives.
TEST(SearchRoots, SkippingBlocksFindsWhatTheLiteralScanFinds) {
  std::mt19937_64 random(29);
  for (int trial = 0; trial < 48; ++trial) {
    const double start = -std::uniform_real_distribution<double>(100, 400)(random);
    const double end = std::uniform_real_distribution<double>(100, 400)(random);
    auto gridPoint = [&](size_t n) { return *GridPoint(start, 0.1, end, n); };
    auto blockEdge = [&] {
      const size_t n = (size_t{32} << (random() % 5)) * (1 + random() % 6);
      const double nudge = std::ldexp(1.0, -static_cast<int>(10 + random() % 40));
      return gridPoint(n) + (random() % 2 ? nudge : -nudge);
    };
    std::vector<double> roots;
    Polynomial p;
    const std::string what = "trial " + std::to_string(trial);
    switch (trial % 4) {
      case 0:  // near block edges, some of them twice
        for (int k = 0; k < 4 + trial % 5; ++k) {
          roots.push_back(blockEdge());
          if (random() % 3 == 0) roots.push_back(roots.back());
        }
        p = FromRoots(roots, std::ldexp(1.0, -static_cast<int>(random() % 30)));
        break;
      case 1:  // double roots with and without a sign change beside them
        for (int k = 0; k < 3; ++k) {
          const double r = std::uniform_real_distribution<double>(start, end)(random);
          roots.insert(roots.end(), {r, r});
          if (k == 1) roots.push_back(r + 0.03);
        }
        p = FromRoots(roots, 1);
        break;
      case 2:  // roots at grid points, rounded away from exact zeros
        for (int k = 0; k < 5; ++k)
          roots.push_back(gridPoint(random() % static_cast<size_t>((end - start) * 10)));
        p = FromRoots(roots, -3);
        break;
      default: {  // x^m (x - g), g a grid point: exactly 0 there, and at the root bound
        const int m = 2 + trial % 12;
        p.degree = static_cast<uint8_t>(m + 1);
        p.coefficients[m + 1] = 1;
        p.coefficients[m] = -gridPoint(random() % static_cast<size_t>((end - start) * 10));
        break;
      }
    }
    const RootSearch fast = SearchRoots(p, start, end);
    ExpectSame(fast, SearchRootsLiteral(p, start, end), what);
    if (trial % 4 == 3) {
      const double g = -p.coefficients[p.degree - 1];
      EXPECT_NE(std::find(fast.roots.begin(), fast.roots.begin() + fast.rootCount, g),
                fast.roots.begin() + fast.rootCount)
          << what << ": no exact root at " << g;
    }
  }
}

TEST(GridPoint, StridesLandWhereTheAdditionsOneByOneLand) {
  struct Grid {
    double start, step, end;
  };
  std::vector<Grid> grids = {
      {-0.1, 0.00001, 0.1},  // through 0 and many binades
      {0.9, 0.0001, 1.1},    // across a power of two
      {-1.1, 0.0001, -0.9},  // the same, negative
      // Every sum halfway between two doubles: from an odd start the first
      // rounds to even by one unit, every later one by two.
      {1 + std::ldexp(1.0, -52), 1.5 * std::ldexp(1.0, -52), 1 + std::ldexp(1.0, -40)},
      // The same, halfway only after the rounding to 64 bits.
      {1 + std::ldexp(1.0, -52), std::ldexp(1.0, -52) + std::ldexp(1.0, -53) + std::ldexp(1.0, -78),
       1 + std::ldexp(1.0, -40)},
      {3e9, 0.00001, 3e9 + 0.01},  // a coarse binade
      {1e15, 0.1, 1e15 + 100},
      {1e300, 0.1, 1.1e300},  // the step is lost at once
  };
  std::mt19937_64 random(5);
  for (int i = 0; i < 60; ++i) {
    double step = 0.1;
    for (int divide = static_cast<int>(random() % 5); divide > 0; --divide)
      step = static_cast<double>(static_cast<Extended>(step) / 10);
    const double start = std::ldexp(std::uniform_real_distribution<double>(-1, 1)(random),
                                    static_cast<int>(random() % 40) - 20);
    grids.push_back({start, step, static_cast<double>(start + Extended{20000.5L} * step)});
  }
  for (const Grid& g : grids) {
    std::vector<double> points{g.start};
    for (;;) {
      const double next = static_cast<double>(static_cast<Extended>(points.back()) + g.step);
      if (!(next <= g.end && next > points.back()) || points.size() > 30000) break;
      points.push_back(next);
    }
    std::vector<size_t> checked{0, points.size() - 1};
    for (size_t n = 1; n < points.size(); n += 1 + random() % 97) checked.push_back(n);
    for (size_t n : checked) {
      const std::optional<double> x = GridPoint(g.start, g.step, g.end, n);
      ASSERT_TRUE(x) << g.start << " + " << g.step << " point " << n;
      EXPECT_EQ(std::bit_cast<uint64_t>(*x), std::bit_cast<uint64_t>(points[n])) << g.start << " point " << n;
    }
    EXPECT_FALSE(GridPoint(g.start, g.step, g.end, points.size())) << g.start << " + " << g.step;
  }
}

TEST(EvaluatePolynomial, TheFastEvaluationIsBitForBitTheLiteralOne) {
  std::mt19937_64 random(2024);
  std::uniform_real_distribution<double> unit(-1, 1);
  for (int trial = 0; trial < 20000; ++trial) {
    Polynomial p;
    p.degree = static_cast<uint8_t>(3 + random() % 18);
    const int spread = static_cast<int>(random() % 3);  // ordinary, wide, near the limits
    for (int k = 0; k <= p.degree; ++k)
      p.coefficients[k] =
          random() % 7 == 0 ? 0 : std::ldexp(unit(random), spread * static_cast<int>(random() % 60));
    double x = std::ldexp(unit(random), static_cast<int>(random() % 12) - 6);
    if (spread == 2) x = std::ldexp(unit(random), static_cast<int>(random() % 200) - 100);
    const uint64_t literal = std::bit_cast<uint64_t>(EvaluatePolynomial(p, x));
    const uint64_t fast = std::bit_cast<uint64_t>(EvaluatePolynomialFast(p, x));
    ASSERT_EQ(fast, literal) << "degree " << int{p.degree} << " x " << x;
  }
}

TEST(EvaluatePolynomial, EachProductAndSumIsStoredAsADouble) {
  // 1 + 2^-53 + 2^-78 rounds to 1 + 2^-53 in extended precision and then,
  // half to even, to 1; a sum kept in extended precision would end above 1.
  Polynomial p = Make({0, 0, std::ldexp(1.0, -53) + std::ldexp(1.0, -78), 1});
  EXPECT_EQ(EvaluatePolynomial(p, 1), 1.0);
  EXPECT_EQ(EvaluatePolynomialFast(p, 1), 1.0);
}

}  // namespace
}  // namespace zyrak

#include "calc/probability.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "shell/number_format.h"

namespace zyrak {
namespace {

struct Outcome {
  double value, percent;
};

// Folds the outcomes in as the screen does: it stops at the first total over
// 100, then checks the total against the lower bound; otherwise the three
// result lines ("none" for a dispersion that has no value, "big" for a
// number beyond the double range).
std::string Shown(const ProbabilitySums& sums);

std::string Outcomes(const std::vector<Outcome>& outcomes) {
  ProbabilitySums sums;
  for (size_t k = 0; k < outcomes.size(); ++k) {
    sums.Add(outcomes[k].value, outcomes[k].percent);
    if (sums.OverHundred()) return "over after " + std::to_string(k + 1);
  }
  if (sums.UnderHundred()) return "under";
  return Shown(sums);
}

std::string Shown(const ProbabilitySums& sums) {
  const Moments m = MomentsOf(sums);
  auto shown = [](Extended v) { return isfinite(v) ? FormatFixed(v, 10, 7) : std::string("big"); };
  return shown(m.mean) + "|" + shown(m.variance) + "|" + (m.dispersion ? shown(*m.dispersion) : "none");
}

TEST(Probability, ResultsAndTotals) {
  const std::pair<std::vector<Outcome>, std::string> cases[] = {
      {{{1, 50}, {2, 50}}, " 1.5000000| 0.2500000| 0.5000000"},
      {{{10, 30}, {20, 70}}, "17.0000000|21.0000000| 4.5825757"},
      {{{1, 60}, {2, 50}, {3, 1}}, "over after 2"},
      {{{1, 33.3333}, {2, 33.3333}, {3, 33.3333}}, "under"},  // 99.9999 is just below the bound
      {{{1, 33.33334}, {2, 33.33334}, {3, 33.33334}}, "over after 3"},
      // Σ p · (x − μ)² with the probabilities as entered, here 2.49999875E-13.
      {{{1, 99.99995}, {2, 0}}, " 0.9999995| 0.0000000| 0.0000005"},
      {{{1, 50}, {2, 49}}, "under"},
      {{{1, 150}, {2, -50}}, "over after 1"},
      // A negative percentage lowers the total: 110 % after -10 % is accepted.
      {{{0, -10}, {10, 110}}, "11.0000000|-11.0000000|none"},
      // All values equal: the variance is 0 or a hair above it.
      {{{0.7, 50}, {0.7, 50}}, " 0.7000000| 0.0000000| 0.0000000"},
      {{{123.456, 25}, {123.456, 75}}, "123.4560000| 0.0000000| 0.0000000"},
      {{{1e12 / 3, 10}, {1e12 / 3, 40}, {1e12 / 3, 50}}, "333333333333.3333130| 0.0000000| 0.0000000"},
      // The sums are exact and the variance is a true -0.75, far beyond rounding.
      {{{1000001, -50}, {1000000, 150}}, "999999.5000000|-0.7500000|none"},
      // The sum of squares underflows to 0: rounding, not a negative variance.
      {{{1e-200, 50}, {1e-200, 50}}, " 0.0000000| 0.0000000| 0.0000000"},
      // Variance and dispersion printed from their extended values (exactly
      // 150901630806022338188258981397.128 and 388460591059147.6436084).
      {{{-307, 22}, {-937752703490000, 78}},
       "-731447108722267.5000000|150901630806022338000000000000.0000000|388460591059147.6440000"},
      // A large mean beside a small spread: nothing cancels.
      {{{10000.1, 50}, {10000.2, 50}}, "10000.1500000| 0.0025000| 0.0500000"},
      {{{123456.7, 50}, {123456.8, 50}}, "123456.7500000| 0.0025000| 0.0500000"},
      {{{1000000.1, 50}, {1000000.2, 50}}, "1000000.1500000| 0.0025000| 0.0500000"},
      {{{1, 50}, {1, 50}}, " 1.0000000| 0.0000000| 0.0000000"},
      // Equal values with a negative percentage: still 0, not a negative variance.
      {{{0.1, -33.3}, {0.1, 66.6}, {0.1, 66.7}}, " 0.1000000| 0.0000000| 0.0000000"},
      // value · value beyond the double range: the sum of squares overflows.
      {{{1e200, 50}, {1e200, 50}}, " 9.99999999999999970E+0199|big|big"},
      {{{1e300, 50}, {-1e300, 50}}, " 0.0000000|big|big"},
  };
  for (const auto& [outcomes, expected] : cases) {
    std::string input;
    for (const Outcome& o : outcomes)
      input += std::to_string(o.value) + "@" + std::to_string(o.percent) + " ";
    EXPECT_EQ(Outcomes(outcomes), expected) << input;
  }
}

}  // namespace
}  // namespace zyrak

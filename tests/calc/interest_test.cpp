#include "calc/interest.h"

#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <tuple>

#include "shell/number_format.h"

namespace zyrak {
namespace {

using Outcome = InterestResult::Outcome;

// What the result row shows: the number as fixed 10:7, or which message.
std::string Shown(const InterestResult& r) {
  switch (r.outcome) {
    case Outcome::kValue:
      return FormatFixed(r.value, 10, 7);
    case Outcome::kRateTooLow:
      return "rate too low";
    case Outcome::kNoPeriods:
      return "no periods";
    case Outcome::kTooLarge:
      return "too large";
  }
  return "?";
}

struct Case {
  InterestResult (*formula)(double, double, double);
  const char* name;
  double amount, percent, periods;
  std::string shown;
};

constexpr auto kCapital = ExtrapolateCapital;
constexpr auto kSavings = AnnuitySavings;
constexpr auto kLoan = AnnuityLoan;

TEST(Interest, PrintedResults) {
  const Case cases[] = {
      {kCapital, "capital", 1000, 5, 10, "1628.8946268"},
      {kSavings, "savings", 100, 5, 10, "1257.7892536"},
      {kLoan, "loan", 10000, 5, 10, "1295.0457497"},
      // A negative rate above -100 % shrinks the capital; fractions of a period count.
      {kCapital, "capital", 1000, -10, 10, "348.6784401"},
      {kCapital, "capital", 1000, 5, 0.5, "1024.6950766"},
      {kSavings, "savings", 100, -10, 10, "651.3215599"},
      // No periods: the capital stays, nothing is saved, a loan cannot be paid back.
      {kCapital, "capital", 1000, 5, 0, "1000.0000000"},
      {kSavings, "savings", 100, 5, 0, " 0.0000000"},
      {kSavings, "savings", -100, 5, 0, "-0.0000000"},  // 0 / i · -100 is -0
      {kLoan, "loan", 10000, 5, 0, "no periods"},
      {kLoan, "loan", 10000, 0, 0, "no periods"},
      // A rate of 0 takes the limits y · n and H / n; a tiny one comes as close.
      {kCapital, "capital", 1000, 0, 10, "1000.0000000"},
      {kSavings, "savings", 100, 0, 10, "1000.0000000"},
      {kSavings, "savings", 100, -0.0, 10, "1000.0000000"},
      {kSavings, "savings", 100, 1e-30, 10, "1000.0000000"},
      {kLoan, "loan", 10000, 0, 10, "1000.0000000"},
      {kLoan, "loan", 10000, 1e-30, 10, "1000.0000000"},
      {kSavings, "savings", 100, 1e-12, 12, "1200.0000000"},
      {kSavings, "savings", 100, 1e-15, 12, "1200.0000000"},
      {kLoan, "loan", 10000, 1e-15, 10, "1000.0000000"},
      {kSavings, "savings", 100, -10, 0, " 0.0000000"},
      // -100 % and below has no logarithm.
      {kCapital, "capital", 1000, -100, 10, "rate too low"},
      {kSavings, "savings", 100, -100, 10, "rate too low"},
      {kLoan, "loan", 10000, -150, 10, "rate too low"},
      {kLoan, "loan", 10000, -100, 0, "rate too low"},
      // Beyond the double range, also where extended precision overflows first.
      {kCapital, "capital", 1e300, 100, 100, "too large"},
      {kCapital, "capital", 0, 100, 1e6, "too large"},
      {kSavings, "savings", 1e308, 5, 1000, "too large"},
      {kSavings, "savings", 0, 100, 1e6, "too large"},
      {kLoan, "loan", 1e308, 100, 1, "too large"},
      {kLoan, "loan", 1e308, 0, 0.1, "too large"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Shown(c.formula(c.amount, c.percent, c.periods)), c.shown)
        << c.name << "(" << c.amount << ", " << c.percent << ", " << c.periods << ")";
  }
}

// Random savings and loans against the exact values in 200-bit arithmetic:
// each stored result is the double nearest the exact value, or its neighbour
// where the extended steps' rounding (2 |n · ln(1 + i)| + 8 units of 2^-64
// at most) can reach past the halfway point. Rates run from 1E-18 % (where
// the powers of 1 + i cancelled away most digits) to 100 %, both signs.
// ZYRAK_REFERENCE_CASES asks for more cases when run by hand.
TEST(Interest, SavingsAndLoansAgainstAReference) {
  using Reference = boost::multiprecision::cpp_bin_float_100;  // 333 bits
  const char* asked = std::getenv("ZYRAK_REFERENCE_CASES");
  const int cases = asked != nullptr ? std::atoi(asked) : 300;
  std::mt19937_64 random(32);
  auto uniform = [&](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  };
  for (int k = 0; k < cases; ++k) {
    const double magnitude = std::pow(10.0, uniform(-18, 2));
    const double percent = k % 4 == 3 ? -std::fmin(magnitude, 50.0) : magnitude;
    const double periods = k % 2 ? std::round(uniform(1, 400)) : uniform(0.5, 400);
    const double amount = std::round(uniform(1, 1e6) * 100) / 100;
    const Reference i = Reference(percent) / 100, log1p = boost::multiprecision::log1p(i);
    const Reference x = periods * log1p;
    // (1 + i)^n - 1 and 1 - (1 + i)^-n without cancellation.
    auto expm1 = [](const Reference& y) {
      return abs(y) < 1e-30 ? y + y * y / 2 : Reference(boost::multiprecision::exp(y) - 1);
    };
    const Reference savings = expm1(x) / i * amount, loan = i / -expm1(-x) * amount;
    // x = n · ln(1 + i) carries the roundings of i, of the logarithm and of the
    // product, which the power turns into relative errors: 2 |x| units of 2^-64.
    const double allowance = (2 * std::fabs(static_cast<double>(x)) + 8) * std::ldexp(1.0, -64);
    for (const auto& [result, exact, name] :
         {std::tuple{AnnuitySavings(amount, percent, periods), savings, "savings"},
          std::tuple{AnnuityLoan(amount, percent, periods), loan, "loan"}}) {
      ASSERT_EQ(result.outcome, Outcome::kValue);
      const double ulp = std::nextafter(result.value, INFINITY) - result.value;
      const Reference error = abs(Reference(result.value) - exact);
      EXPECT_LE(error, ulp / 2 + allowance * abs(exact))
          << name << "(" << amount << ", " << std::hexfloat << percent << ", " << periods << ")"
          << std::defaultfloat << ": " << FormatFixed(result.value, 10, 7) << ", exactly " << exact.str(30);
    }
  }
}

}  // namespace
}  // namespace zyrak

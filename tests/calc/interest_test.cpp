#include "calc/interest.h"

#include <gtest/gtest.h>

#include <string>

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
      // A rate of 0 (or one too small to move 1 + i) takes the limits y · n and H / n.
      {kCapital, "capital", 1000, 0, 10, "1000.0000000"},
      {kSavings, "savings", 100, 0, 10, "1000.0000000"},
      {kSavings, "savings", 100, -0.0, 10, "1000.0000000"},
      {kSavings, "savings", 100, 1e-30, 10, "1000.0000000"},
      {kLoan, "loan", 10000, 0, 10, "1000.0000000"},
      {kLoan, "loan", 10000, 1e-30, 10, "1000.0000000"},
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

}  // namespace
}  // namespace zyrak

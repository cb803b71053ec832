/*
 * Runs the Gram-Schmidt screen by keystrokes and checks its frame, the orthonormal columns it
 * shows, what it saves, and its refusal of dependent columns. Results are compared as text with
 * two decimals, while the store is compared bit by bit.
 */
#include "linalg/gram_schmidt_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "matrix_checks.h"
#include "reduction_screens.h"

namespace zyrak {
namespace {

using test::FromRows;
using test::ScreenTest;
using test::ScreenWith;
using test::Shown;

TEST(GramSchmidtScreen, DrawsTheScreenInBothLanguages) {
  const test::FrameTexts cases[] = {
      {Language::English, "ORTONORMALISATION", "The coloumns must be lineary independent.",
       "Saved matrixes: A ", "State memory field of matrix (0 cancels): "},
      {Language::Danish, "ORTONORMALISERING", "Matricen der ortonomaliseres skal være injektiv.",
       "Lagrede matricer: A ", "Angiv lagerfelt for matricen (0 afbryder): "},
  };
  for (const test::FrameTexts& c : cases) test::ExpectFrame(RunGramSchmidt, {{1, FromRows({{7}})}}, c);
}

TEST(GramSchmidtScreen, ShowsTheOrthonormalColumns) {
  // Each column is divided by its length: [3; 4] has length 5 and gives 0.60 and 0.80, and 1 /
  // sqrt(2) shows as 0.71. The sign survives, so [-2; 0] becomes -1.00 and 0.00.
  const test::ResultCase cases[] = {
      {"[3; 4]", FromRows({{3}, {4}}), {Shown({"0.60"}), Shown({"0.80"})}},
      {"[1, 1; 1, -1]", FromRows({{1, 1}, {1, -1}}), {Shown({"0.71", "0.71"}), Shown({"0.71", "-0.71"})}},
      {"[-2; 0]", FromRows({{-2}, {0}}), {Shown({"-1.00"}), Shown({"0.00"})}},
  };
  for (const test::ResultCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenTest t(ScreenWith(RunGramSchmidt, {{1, c.matrix}}));
    t.keys("a");
    EXPECT_EQ(t.row(1), test::TitleRow("Ortonormalised matrix A"));
    test::ExpectRows(t, c.rows);
    t.keys("xyb");
    // Slot 20 must hold the same full-precision result as the copy saved in B; the two decimals on
    // the screen could not show a difference.
    EXPECT_TRUE(test::SameBits(test::StoreOf(t).slot(2), test::StoreOf(t).slot(20)));
    EXPECT_TRUE(test::SameBits(test::StoreOf(t).slot(1), c.matrix));
    EXPECT_EQ(t.text(27, 22, 26), test::kStayPrompt);
  }
}

TEST(GramSchmidtScreen, DependentColumnsAreRefused) {
  for (Language language : {Language::English, Language::Danish}) {
    // The second column is twice the first, so nothing is left of it once its projection is
    // removed.
    ScreenTest t(ScreenWith(RunGramSchmidt, {{1, FromRows({{1, 2}, {2, 4}})}}), language);
    t.keys("a");
    const std::string message = language == Language::English ? "The columns are not linearly independent."
                                                              : "Søjlerne er ikke lineært uafhængige.";
    test::ExpectRefusal(t, test::CentredColumn(message), 12, message);
    // The key that leaves the screen depends on the language: s in English, u in Danish.
    t.keys(language == Language::English ? "s" : "u");
    EXPECT_TRUE(t.finished());
  }
}

}  // namespace
}  // namespace zyrak

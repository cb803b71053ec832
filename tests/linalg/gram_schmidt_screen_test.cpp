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
  struct Case {
    Language language;
    std::string title, intro, list, prompt;
  };
  const Case cases[] = {
      {Language::English, "ORTONORMALISATION", "The coloumns must be lineary independent.",
       "Saved matrixes: A ", "State memory field of matrix (0 cancels): "},
      {Language::Danish, "ORTONORMALISERING", "Matricen der ortonomaliseres skal være injektiv.",
       "Lagrede matricer: A ", "Angiv lagerfelt for matricen (0 afbryder): "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    ScreenTest t(ScreenWith(RunGramSchmidt, {{1, FromRows({{7}})}}), c.language);
    EXPECT_EQ(t.text(test::CentredColumn(c.title), 2, test::Cells(c.title)), c.title);
    const int intro = test::CentredColumn(c.intro);
    EXPECT_EQ(t.text(intro, 4, test::Cells(c.intro)), c.intro);
    EXPECT_EQ(t.fg(intro, 4), Yellow);
    EXPECT_EQ(t.text(1, 7, test::Cells(c.list)), c.list);
    EXPECT_EQ(t.text(1, 9, test::Cells(c.prompt)), c.prompt);
    EXPECT_EQ(t.cursorRow(), 9);
    t.keys("0");
    EXPECT_TRUE(t.finished());
  }
}

TEST(GramSchmidtScreen, ShowsTheOrthonormalColumns) {
  struct Case {
    const char* name;
    Matrix matrix;
    std::vector<std::string> rows;  // screen rows 2.. from column 1
  };
  const Case cases[] = {
      {"[3; 4]", FromRows({{3}, {4}}), {Shown({"0.60"}), Shown({"0.80"})}},
      {"[1, 1; 1, -1]", FromRows({{1, 1}, {1, -1}}), {Shown({"0.71", "0.71"}), Shown({"0.71", "-0.71"})}},
      {"[-2; 0]", FromRows({{-2}, {0}}), {Shown({"-1.00"}), Shown({"0.00"})}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenTest t(ScreenWith(RunGramSchmidt, {{1, c.matrix}}));
    t.keys("a");
    EXPECT_EQ(t.row(1), test::TitleRow("Ortonormalised matrix A"));
    for (size_t i = 0; i < c.rows.size(); ++i)
      EXPECT_EQ(t.text(1, static_cast<int>(i) + 2, static_cast<int>(c.rows[i].size())), c.rows[i]);
    t.keys("xyb");
    EXPECT_TRUE(test::SameBits(test::StoreOf(t).slot(2), test::StoreOf(t).slot(20)));
    EXPECT_TRUE(test::SameBits(test::StoreOf(t).slot(1), c.matrix));
    EXPECT_EQ(t.text(27, 22, 26), test::kStayPrompt);
  }
}

TEST(GramSchmidtScreen, DependentColumnsAreRefused) {
  for (Language language : {Language::English, Language::Danish}) {
    ScreenTest t(ScreenWith(RunGramSchmidt, {{1, FromRows({{1, 2}, {2, 4}})}}), language);
    t.keys("a");
    const std::string message = language == Language::English ? "The columns are not linearly independent."
                                                              : "Søjlerne er ikke lineært uafhængige.";
    const int column = test::CentredColumn(message);
    EXPECT_EQ(t.text(column, 12, test::Cells(message)), message);
    EXPECT_EQ(t.fg(column, 12), LightRed);
    EXPECT_FALSE(test::EverShown(t, 31, 23, "Save matrix") || test::EverShown(t, 32, 23, "Gem matrix"));
    EXPECT_EQ(t.text(27, 22, 4), language == Language::English ? "Do y" : "Vil ");
    t.keys(language == Language::English ? "s" : "u");
    EXPECT_TRUE(t.finished());
  }
}

}  // namespace
}  // namespace zyrak

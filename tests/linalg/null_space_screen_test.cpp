#include "linalg/null_space_screen.h"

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

TEST(NullSpaceScreen, DrawsTheScreenInBothLanguages) {
  struct Case {
    Language language;
    std::string title, list, prompt;
  };
  const Case cases[] = {
      {Language::English, "THE MATRIX'S CORE", "Saved matrixes: B ",
       "State memory fiels of matrix (0 cancels): "},
      {Language::Danish, "NULRUM FOR MATRIX", "Lagrede matricer: B ",
       "Angiv lagerfelt for matricen (0 afbryder): "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    ScreenTest t(ScreenWith(RunNullSpaceBasis, {{2, FromRows({{7}})}}), c.language);
    EXPECT_EQ(t.text(test::CentredColumn(c.title), 2, test::Cells(c.title)), c.title);
    EXPECT_EQ(t.text(1, 6, test::Cells(c.list)), c.list);
    EXPECT_EQ(t.text(1, 8, test::Cells(c.prompt)), c.prompt);
    EXPECT_EQ(t.cursorRow(), 8);
    t.keys("0");
    EXPECT_TRUE(t.finished());
  }
}

TEST(NullSpaceScreen, ShowsTheBasisVectorsAsColumns) {
  struct Case {
    const char* name;
    Matrix matrix;
    std::vector<std::string> rows;  // screen rows 2.. from column 1
  };
  const Case cases[] = {
      {"[1, 2, 3]",
       FromRows({{1, 2, 3}}),
       {Shown({"-2.00", "-3.00"}), Shown({"1.00", "0.00"}), Shown({"0.00", "1.00"})}},
      {"negated zeros",
       FromRows({{1, 0, 0}, {0, 1, 0}}),
       {Shown({"-0.00"}), Shown({"-0.00"}), Shown({"1.00"})}},
      {"two rows leading in one column",
       FromRows({{1, 0, 0}, {0, 1, 0}, {0, 1, 0}}),
       {Shown({"-0.00"}), Shown({"-0.00"}), Shown({"1.00"})}},
      {"[1, 2; 2, 4]", FromRows({{1, 2}, {2, 4}}), {Shown({"-2.00"}), Shown({"1.00"})}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenTest t(ScreenWith(RunNullSpaceBasis, {{1, c.matrix}}));
    t.keys("a");
    EXPECT_EQ(t.row(1), test::TitleRow("Core of A"));
    for (size_t i = 0; i < c.rows.size(); ++i)
      EXPECT_EQ(t.text(1, static_cast<int>(i) + 2, static_cast<int>(c.rows[i].size()) + 1), c.rows[i] + " ");
    EXPECT_EQ(t.text(1, static_cast<int>(c.rows.size()) + 2, 8), std::string(8, ' '));
    t.keys("xyc");
    const Matrix& saved = test::StoreOf(t).slot(3);
    EXPECT_EQ(saved.rows, c.matrix.columns);
    EXPECT_TRUE(test::SameBits(test::StoreOf(t).slot(1), c.matrix));
    EXPECT_EQ(t.text(27, 22, 26), test::kStayPrompt);
  }
}

TEST(NullSpaceScreen, OnlyTheZeroSolutionGetsTheEmptyMessage) {
  for (Language language : {Language::English, Language::Danish}) {
    for (const Matrix& a : {FromRows({{1, 2}, {3, 4}}), FromRows({{1}, {2}})}) {
      ScreenTest t(ScreenWith(RunNullSpaceBasis, {{3, a}}), language);
      t.keys("c");
      const std::string message = language == Language::English
                                      ? "The core of the matrix C is the empty matrix."
                                      : "Nulrummet for matricen C er den tomme matrix.";
      EXPECT_EQ(t.text(17, 11, test::Cells(message)), message);
      EXPECT_EQ(t.fg(17, 11), LightRed);
      EXPECT_FALSE(test::EverShown(t, 31, 23, "Save matrix") || test::EverShown(t, 32, 23, "Gem matrix"));
      EXPECT_EQ(t.text(27, 22, 4), language == Language::English ? "Do y" : "Vil ");
    }
  }
}

}  // namespace
}  // namespace zyrak

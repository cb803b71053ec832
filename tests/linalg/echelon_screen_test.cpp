#include "linalg/echelon_screen.h"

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

TEST(EchelonScreen, DrawsTheScreenInBothLanguages) {
  struct Case {
    Language language;
    std::string title, list, prompt;
  };
  const Case cases[] = {
      {Language::English, "CONVERT TO ECHELON", "Saved matrixes: A,C ",
       "State memory field of matrix (0 cancels): "},
      {Language::Danish, "OMFORM TIL ECHELONFORM", "Lagrede matricer: A,C ",
       "Angiv lagerfelt for matricen (0 afbryder): "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    ScreenTest t(ScreenWith(RunEchelonScreen, {{1, FromRows({{7}})}, {3, FromRows({{1}})}}), c.language);
    EXPECT_EQ(t.text(test::CentredColumn(c.title), 2, test::Cells(c.title)), c.title);
    EXPECT_EQ(t.text(1, 6, test::Cells(c.list)), c.list);
    const int prompt = test::Cells(c.prompt);
    EXPECT_EQ(t.text(1, 8, prompt), c.prompt);
    EXPECT_EQ(t.fg(1, 8), LightGray);
    EXPECT_EQ(t.cursorColumn(), prompt + 1);
    EXPECT_EQ(t.cursorRow(), 8);
    t.keys("b0");  // B is free; 0 leaves
    EXPECT_TRUE(t.finished());
  }
}

TEST(EchelonScreen, ShowsTheReducedForm) {
  struct Case {
    const char* name;
    Matrix matrix;
    std::vector<std::string> rows;  // screen rows 2.. from column 1
  };
  const Case cases[] = {
      // Dividing the row [0, -2] by -2 leaves a negative zero, printed as such.
      {"[2, 4; 1, 3]",
       FromRows({{2, 4}, {1, 3}}),
       {test::Shown({"1.00", "0.00"}), test::Shown({"-0.00", "1.00"})}},
      {"[3, 1; 6, 2]",
       FromRows({{3, 1}, {6, 2}}),
       {test::Shown({"1.00", "0.33"}), test::Shown({"0.00", "0.00"})}},
      {"[1, 2, 3; 4, 5, 6; 7, 8, 9]",
       FromRows({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}),
       {test::Shown({"1.00", "0.00", "-1.00"}), test::Shown({"-0.00", "1.00", "2.00"}),
        test::Shown({"0.00", "0.00", "0.00"})}},
      {"[2, 2]", FromRows({{2, 2}}), {test::Shown({"1.00", "1.00"})}},
      {"[1, 1] is reduced but fails the echelon test", FromRows({{1, 1}}), {test::Shown({"1.00", "1.00"})}},
      {"[0, 1; 1, 0]",
       FromRows({{0, 1}, {1, 0}}),
       {test::Shown({"1.00", "0.00"}), test::Shown({"0.00", "1.00"})}},
      {"a zero row above another",
       FromRows({{1, 0, 0}, {0, 0, 0}, {0, 1, 5}}),
       {test::Shown({"1.00", "0.00", "0.00"}), test::Shown({"0.00", "1.00", "5.00"}),
        test::Shown({"0.00", "0.00", "0.00"})}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenTest t(ScreenWith(RunEchelonScreen, {{2, c.matrix}}));
    t.keys("b");
    EXPECT_EQ(t.row(1), test::TitleRow("B converted to echelon"));
    for (size_t i = 0; i < c.rows.size(); ++i)
      EXPECT_EQ(t.text(1, static_cast<int>(i) + 2, static_cast<int>(c.rows[i].size())), c.rows[i]);
    EXPECT_FALSE(t.cursorVisible());
    t.keys("x");
    EXPECT_EQ(t.text(31, 23, 18), "Save matrix (Y/N)?");
  }
}

TEST(EchelonScreen, ResultCanBeSavedAndTheNextPassStarts) {
  ScreenTest t(ScreenWith(RunEchelonScreen, {{1, FromRows({{2, 4}, {1, 3}})}}));
  t.keys("axyc");
  EXPECT_TRUE(test::SameMatrix(test::StoreOf(t).slot(3), test::Identity(2)));
  EXPECT_TRUE(test::SameMatrix(test::StoreOf(t).slot(1), FromRows({{2, 4}, {1, 3}})));
  EXPECT_EQ(t.text(27, 22, 26), test::kStayPrompt);
  t.keys("h");
  EXPECT_EQ(t.text(1, 6, 20), "Saved matrixes: A,C ");
}

TEST(EchelonScreen, AlreadyReducedMatrixGetsTheMessage) {
  for (Language language : {Language::English, Language::Danish}) {
    ScreenTest t(ScreenWith(RunEchelonScreen, {{1, FromRows({{1, 2}, {0, 0}})}}), language);
    t.keys("a");
    const std::string message = language == Language::English ? "The matrix is already an echelon matrix."
                                                              : "Matricen er allerede på echelonform";
    const int column = test::CentredColumn(message);
    EXPECT_EQ(t.text(column, 10, test::Cells(message)), message);
    EXPECT_EQ(t.fg(column, 10), LightRed);
    EXPECT_FALSE(test::EverShown(t, 1, 1, "A converted") || test::EverShown(t, 1, 1, "A omformet"));
    EXPECT_EQ(t.text(27, 22, 4), language == Language::English ? "Do y" : "Vil ");
  }
}

}  // namespace
}  // namespace zyrak

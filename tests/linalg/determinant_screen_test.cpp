/*
 * Opens the determinant screen from the linear algebra menu, picks a stored matrix by its letter
 * and reads the value on row 12. After a value the screen asks whether to stay, and staying starts
 * it again; typing 0 at the prompt leaves it instead. A matrix that is not square brings a message
 * for a while and then a fresh prompt. Texts that have vanished by the time the keys are handled,
 * such as that message and the notice for larger orders, are looked up in recorded screens.
 */
#include "linalg/determinant_screen.h"

#include <gtest/gtest.h>

#include "linalg_screens.h"

namespace zyrak {
namespace {

using test::FromRows;
using test::MenuItem;
using test::MenuWith;
using test::ScreenTest;

const std::string kDeterminant = MenuItem(4);

// Zero off the diagonal, so the determinant is value raised to order, which makes the expected
// results easy to work out: Diagonal(3, 9999) gives 9999^3 = 999700029999.
Matrix Diagonal(int order, double value) {
  Matrix m = test::Identity(order);
  for (int k = 1; k <= order; ++k) m.at(k, k) = value;
  return m;
}

TEST(DeterminantScreen, DrawsTheScreen) {
  struct Case {
    Language language;
    std::string intro, list, prompt;
  };
  const Case cases[] = {
      {Language::English, "The matrix must be square (n=m).", "Saved matrixes: A,C ",
       "State memory field of matrix (0 cancels): "},
      {Language::Danish, "Matricen skal være kvadratisk.", "Lagrede matricer: A,C ",
       "Angiv lagerfelt for matricen (0 afbryder): "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.intro);
    ScreenTest t(MenuWith({{1, FromRows({{7}})}, {3, FromRows({{1}})}}), c.language);
    t.keys(kDeterminant);
    EXPECT_EQ(t.text(35, 2, 11), "DETERMINANT");
    EXPECT_EQ(t.fg(35, 2), White);
    EXPECT_EQ(t.fg(1, 1), Red);
    EXPECT_TRUE(test::Centred(t, 4, c.intro, Yellow));
    EXPECT_EQ(t.text(1, 7, test::Cells(c.list)), c.list);
    const int prompt = test::Cells(c.prompt);
    EXPECT_EQ(t.text(1, 9, prompt), c.prompt);
    EXPECT_EQ(t.fg(1, 9), LightGray);
    EXPECT_EQ(t.cursorColumn(), prompt + 1);
    EXPECT_TRUE(t.cursorVisible());
    // A free slot is ignored without a message, and the field stays empty for the next letter.
    t.keys("b");  // B is free
    EXPECT_EQ(t.text(prompt + 1, 9, 1), " ");
    t.keys("c");
    EXPECT_EQ(t.text(prompt + 1, 9, 1), "C");
    EXPECT_EQ(t.fg(prompt + 1, 9), LightGreen);
    // The first key stays after the result, which brings the prompt back; the 0 then cancels there
    // and returns to the menu.
    t.keys(c.language == Language::English ? "h0" : "b0");  // 0 goes back
    EXPECT_EQ(t.text(33, 2, 14), c.language == Language::English ? "LINEAR ALGEBRA" : "LINEÆR ALGEBRA");
  }
}

TEST(DeterminantScreen, Values) {
  struct Case {
    const char* name;
    Matrix matrix;
    std::string shown;  // from column 14 of row 12
    int colour = LightGreen;
  };
  // Swapping the rows turns 1*4 - 2*3 = -2 into 3*2 - 4*1 = 2, so a lost sign would show. A value
  // that needs more than 8 characters grows to the right, and very large ones get an exponent.
  // 1e300 * 1e300 would be 1e600, far above the largest double, and gives the red message.
  const Case cases[] = {
      {"1x1", FromRows({{7}}), "    7.00"},
      {"2x2", FromRows({{1, 2}, {3, 4}}), "   -2.00"},
      {"rows swapped", FromRows({{3, 4}, {1, 2}}), "    2.00"},
      {"zero column", FromRows({{1, 0, 3}, {4, 0, 6}, {7, 0, 9}}), "    0.00"},
      {"20x20 identity", test::Identity(20), "    1.00"},
      {"longer than 8 characters", Diagonal(3, 9999), "999700029999.00"},
      {"1E36 and beyond", Diagonal(20, 9999), " 9.98001898860484293E+0079"},  // 9999^20
      {"beyond the double range", Diagonal(2, 1e300), "number too large", LightRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenTest t(MenuWith({{1, c.matrix}}));
    t.keys(kDeterminant + "a");
    EXPECT_EQ(t.text(1, 12, 13), "Determinant: ");
    EXPECT_EQ(t.fg(1, 12), LightGray);
    // From column 14 to column 80 there are 67 cells; padding the expected text to that length
    // proves that the rest of the row is blank.
    EXPECT_EQ(t.text(14, 12, 67), c.shown + std::string(67 - c.shown.size(), ' '));
    EXPECT_EQ(t.fg(14, 12), c.colour);
    EXPECT_FALSE(t.blink(40, 12));
    EXPECT_EQ(t.text(27, 22, 26), "Do you want to stay (H)ere");
  }
}

TEST(DeterminantScreen, StayingStartsAnotherDeterminant) {
  ScreenTest t(MenuWith({{1, FromRows({{7}})}, {2, FromRows({{2, 0}, {0, 3}})}}));
  // a shows the first value and h stays, which must wipe row 12 before B is chosen. B gives 2 * 3
  // = 6.
  t.keys(kDeterminant + "ah");
  EXPECT_EQ(t.text(1, 12, 13), std::string(13, ' '));
  t.keys("b");
  EXPECT_EQ(t.text(14, 12, 8), "    6.00");
  t.keys("s");
  EXPECT_EQ(t.text(33, 2, 14), "LINEAR ALGEBRA");
}

TEST(DeterminantScreen, NotSquareIsRefusedForTwoSeconds) {
  for (Language language : {Language::English, Language::Danish}) {
    ScreenTest t(MenuWith({{1, FromRows({{1, 2, 3}, {4, 5, 6}})}}), language);
    t.keys(kDeterminant + "a");
    // An ASSERT, because the next lines index the first delay and would read past the end of an
    // empty list.
    ASSERT_EQ(t.delays().size(), 1u);
    EXPECT_EQ(t.delays()[0].milliseconds, 2000);
    // After the keys are handled the screen has already started again, so the message can be seen
    // only in the picture recorded during the delay.
    const TextScreen during = t.screenDuringDelay(0);
    const std::string message =
        language == Language::English ? "The matrix is not square" : "Matricen er ikke kvadratisk.";
    const int column = 40 - test::Cells(message) / 2;
    EXPECT_EQ(during.at(column, 12).ch, message[0]);
    // An attribute holds the text colour in its low bits and the background shifted left by 4; <<
    // binds tighter than |, so no brackets are needed.
    EXPECT_EQ(during.at(column, 12).attr, LightRed | Blue << 4);
    EXPECT_FALSE(during.cursorVisible);
    // Then the screen starts again, waiting for a letter.
    EXPECT_EQ(t.row(12), std::string(80, ' '));
    EXPECT_EQ(t.text(44, 9, 1), " ");
    EXPECT_TRUE(t.cursorVisible());
  }
}

TEST(DeterminantScreen, BlinkingNoticeWhileAnOrderAboveSixIsWorkedOut) {
  for (Language language : {Language::English, Language::Danish}) {
    // The two orders on either side of the limit: 6 must not bring up the notice, 7 must.
    for (int order : {6, 7}) {
      ScreenTest t(MenuWith({{1, Diagonal(order, 2)}}), language);
      t.keys(kDeterminant + "a");
      const std::string notice =
          language == Language::English ? "Calculating determinant" : "Udregner determinant";
      const int column = 40 - test::Cells(notice) / 2;
      bool shown = false;
      // The notice is gone once the value is there, so all recorded screens are searched for its
      // first letter in blinking light red on blue.
      for (const TextScreen& screen : t.backend().history())
        shown |= screen.at(column, 12).ch == notice[0] &&
                 screen.at(column, 12).attr == (LightRed | kBlink | Blue << 4);
      EXPECT_EQ(shown, order > 6) << order;
      // 2^6 = 64 and 2^7 = 128, so both orders must also give the right value.
      EXPECT_EQ(t.text(14, 12, 8), order == 6 ? "   64.00" : "  128.00");
      EXPECT_EQ(t.text(column + 20, 12, 3), "   ") << "the notice is wiped";
    }
  }
}

}  // namespace
}  // namespace zyrak

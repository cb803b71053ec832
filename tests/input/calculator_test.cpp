/*
 * Tests the calculator window by typing into it and reading the screen. Most cases open it over a
 * drawn pattern, type an expression, check the message row and the cursor, close the window and
 * demand the pattern back. Two openings in a row show what is remembered between them. The last
 * two cases open it from a number field and from a menu, which must carry on as if it had not been
 * there. In the editor, character n of the text stands in column 7 + n, counted from 0, on row 13.
 */
#include "input/calculator.h"

#include <gtest/gtest.h>

#include <string>

#include "harness/screen_checks.h"
#include "harness/screen_test.h"
#include "input/calculator_state.h"
#include "input/help_topics.h"
#include "input/key_reading.h"
#include "shell/menu.h"

namespace zyrak {
namespace {

using test::DrawPattern;
using test::Pattern;
using test::ScreenTest;

// The calculator opened over the pattern (`openings` times).
ScreenTest CalculatorOver(Pattern& before, int openings = 1, Language language = Language::English) {
  // The body fills `before` from the program's thread through a reference, so the caller must
  // declare the pattern before the test object and keep it alive as long. By the time the
  // constructor returns, the program waits for a key inside the calculator and the pattern has
  // been stored.
  return ScreenTest(
      [&before, openings](Program& p) {
        before = DrawPattern(p.console);
        for (int i = 0; i < openings; ++i) RunCalculator(p);
      },
      language);
}

// Closed, and everything it covered and changed is as it was.
void ExpectPutBack(ScreenTest& t, const Pattern& before) {
  // Checked first because a calculator still open would make the comparisons below meaningless.
  // ASSERT leaves only this helper; the calling test goes on.
  ASSERT_TRUE(t.finished());
  test::ExpectPatternBack(t, before);
  EXPECT_TRUE(t.cursorVisible());
}

std::string LastExpression(ScreenTest& t) { return t.program().State<CalculatorState>().lastExpression; }

TEST(Calculator, WindowAndEditor) {
  Pattern before;
  ScreenTest t = CalculatorOver(before);
  EXPECT_EQ(t.text(5, 9, 3), "╔══");
  EXPECT_EQ(t.text(30, 9, 21), "  Simple Calculator  ");
  EXPECT_EQ(t.fg(32, 9), Blue);
  EXPECT_EQ(t.text(75, 15, 1), "╝");
  EXPECT_EQ(t.fg(5, 9), White);
  EXPECT_EQ(t.bg(5, 9), Red);
  EXPECT_EQ(t.text(9, 10, 64), "Calculates arithmetic expressions using the operators +, -, *, /");
  EXPECT_EQ(t.text(9, 11, 31), "Input example: 112+6*9-90210/42");
  EXPECT_EQ(t.fg(9, 11), Yellow);
  EXPECT_EQ(t.text(6, 14, 69), std::string(69, ' '));  // no recall hint before a first result
  // The editor's strip runs from column 7 to 73. That is 67 cells: 66 characters and one more for
  // the cursor behind a full line.
  EXPECT_EQ(t.bg(7, 13), Cyan);
  EXPECT_EQ(t.bg(73, 13), Cyan);
  EXPECT_EQ(t.bg(74, 13), Red);
  EXPECT_EQ(t.cursorColumn(), 7);
  EXPECT_EQ(t.cursorRow(), 13);
  EXPECT_TRUE(t.cursorVisible());
}

TEST(Calculator, ResultThenAnyKeyPutsEverythingBack) {
  Pattern before;
  ScreenTest t = CalculatorOver(before);
  t.keys("112+6*9-90210/42<enter>");
  // 112 + 54 - 2147.85714 gives -1981.85714, which is 11 characters. The message still starts in
  // column 31, as the shorter results do, and grows to the right.
  EXPECT_EQ(t.text(31, 14, 19), "Result: -1981.85714");  // wider than its field, printed whole
  EXPECT_EQ(t.fg(31, 14), LightGray);
  EXPECT_EQ(t.fg(39, 14), LightGreen);
  EXPECT_EQ(t.bg(39, 14), Red);
  EXPECT_EQ(t.text(7, 13, 17), "112+6*9-90210/42 ");
  EXPECT_EQ(t.fg(7, 13), LightGreen);
  EXPECT_FALSE(t.cursorVisible());
  EXPECT_FALSE(t.finished());
  t.keys("<right>");  // an extended key is read whole
  ExpectPutBack(t, before);
  EXPECT_EQ(LastExpression(t), "112+6*9-90210/42");
}

TEST(Calculator, EscAndEmptyEnterCloseWithoutResult) {
  // Esc drops text already typed, while Enter on an empty line closes at once instead of reporting
  // an error. Neither leaves an expression to recall.
  for (const char* keys : {"12<esc>", "<enter>"}) {
    SCOPED_TRACE(keys);
    Pattern before;
    ScreenTest t = CalculatorOver(before);
    t.keys(keys);
    ExpectPutBack(t, before);
    EXPECT_EQ(LastExpression(t), "");
  }
}

TEST(Calculator, UpRecallsTheLastExpressionOfAnEarlierOpening) {
  Pattern before;
  ScreenTest t = CalculatorOver(before, 2);
  // The x closes the result of the first opening, so the body goes on to the second, whose window
  // is the one checked next.
  t.keys("2*-3<enter>x");
  EXPECT_EQ(t.text(21, 14, 38), "Press up arrow to get last calculation");
  EXPECT_EQ(t.fg(21, 14), Yellow);
  t.keys("<up>");
  EXPECT_EQ(t.text(7, 13, 5), "2*-3 ");
  // The recalled text has four characters and the cursor lands behind them, in column 7 + 4, ready
  // for more typing.
  EXPECT_EQ(t.cursorColumn(), 11);
  t.keys("<enter>");
  // The result takes columns 31 to 48, but the recall hint took 21 to 58. The blanks on both sides
  // show that the hint was wiped and not just partly overwritten.
  EXPECT_EQ(t.text(10, 14, 51), std::string(21, ' ') + "Result:   -6.00000" + std::string(12, ' '));
  t.keys("x");
  ExpectPutBack(t, before);
}

TEST(Calculator, UpWithNothingToRecallEmptiesTheLine) {
  Pattern before;
  ScreenTest t = CalculatorOver(before);
  // The cursor is moved into the middle first, so the check shows that Up replaces the whole line
  // and takes the cursor back to the start.
  t.keys("123456<left><left><up>");
  EXPECT_EQ(t.text(7, 13, 67), std::string(67, ' '));
  EXPECT_EQ(t.cursorColumn(), 7);
}

TEST(Calculator, ErrorKeepsTheTextWithTheCursorAtTheError) {
  Pattern before;
  ScreenTest t = CalculatorOver(before);
  t.keys("*5<enter>");
  EXPECT_EQ(t.text(10, 14, 51), std::string(18, ' ') + "Error: Operator expected" + std::string(9, ' '));
  EXPECT_EQ(t.fg(28, 14), LightGray);
  EXPECT_EQ(t.bg(28, 14), Red);
  EXPECT_EQ(t.text(7, 13, 3), "*5 ");
  // The error's position is 1, one character in front of it, which gives column 7 + 1.
  EXPECT_EQ(t.cursorColumn(), 8);  // before the 5
  EXPECT_TRUE(t.cursorVisible());
  // Backspace removes the * in front of the cursor, Right steps over the 5 and the new * goes
  // behind it. The line is now "5*", with the missing number at position 2.
  t.keys("<bs><right>*<enter>");
  EXPECT_EQ(t.text(29, 14, 22), "Error: Number expected");
  EXPECT_EQ(t.text(7, 13, 3), "5* ");
  EXPECT_EQ(t.cursorColumn(), 9);  // after the *
  t.keys("<bs>+<enter>");          // a trailing + is ignored
  EXPECT_EQ(t.text(31, 14, 18), "Result:    5.00000");
  t.keys("x");
  ExpectPutBack(t, before);
}

TEST(Calculator, ErrorThenEscKeepsTheOldLastExpression) {
  Pattern before;
  ScreenTest t = CalculatorOver(before, 2);
  t.keys("1+1<enter>x");
  // Typed into the second opening. The bad number starts at position 0, so the cursor jumps from
  // the end of the line back to column 7.
  t.keys("1.2.3<enter>");
  EXPECT_EQ(t.text(30, 14, 19), "Error: Not a number");
  EXPECT_EQ(t.cursorColumn(), 7);
  t.keys("<esc>");
  ExpectPutBack(t, before);
  // Only an expression that gave a result is remembered; the faulty one does not replace it.
  EXPECT_EQ(LastExpression(t), "1+1");
}

TEST(Calculator, DivisionByZeroIsAnErrorAtTheDivision) {
  for (const char* keys : {"1+2/0<enter>", "1+0/0<enter>"}) {
    SCOPED_TRACE(keys);
    Pattern before;
    ScreenTest t = CalculatorOver(before);
    t.keys(keys);
    EXPECT_EQ(t.text(28, 14, 23), "Error: Division by zero");
    // The "/" has three characters in front of it, hence column 7 + 3. Both expressions put it
    // there, so a nonzero number over zero and zero over zero are treated alike.
    EXPECT_EQ(t.cursorColumn(), 10);
    EXPECT_EQ(t.cursorRow(), 13);
    EXPECT_FALSE(t.finished());
    // The cursor already stands on the "/", so Del removes it and * takes its place.
    t.keys("<del>*<enter>x");  // 1+2*0
    ExpectPutBack(t, before);
  }
}

TEST(Calculator, CommasBecomePoints) {
  Pattern before;
  ScreenTest t = CalculatorOver(before);
  // The unfinished product keeps the window open with an error, which lets the converted text be
  // seen. The cursor is then at the end, so the 2 typed next completes "3.5*2".
  t.keys("3,5*<enter>");
  EXPECT_EQ(t.text(7, 13, 5), "3.5* ");
  t.keys("2<enter>");
  EXPECT_EQ(t.text(31, 14, 18), "Result:    7.00000");
  t.keys("x");
  ExpectPutBack(t, before);
  EXPECT_EQ(LastExpression(t), "3.5*2");
}

TEST(Calculator, EditingKeys) {
  Pattern before;
  ScreenTest t = CalculatorOver(before);
  t.keys("1 a(2)<f1><f2><pgup><tab>3");  // only the allowed characters are typed
  EXPECT_EQ(t.text(7, 13, 4), "123 ");
  t.keys("<left><left><left><left><del>");  // Left stops at the start
  EXPECT_EQ(t.text(7, 13, 3), "23 ");
  EXPECT_EQ(t.cursorColumn(), 7);
  t.keys("<bs><right><right><right><right>4");  // Backspace at the start, Right stops at the end
  EXPECT_EQ(t.text(7, 13, 4), "234 ");
  // Left puts the cursor between 3 and 4, and Backspace takes the 3. The cursor follows to
  // position 1, column 8.
  t.keys("<left><bs>");
  EXPECT_EQ(t.text(7, 13, 3), "24 ");
  EXPECT_EQ(t.cursorColumn(), 8);
  t.keys("<right><del>");  // Del at the end does nothing
  EXPECT_EQ(t.text(7, 13, 3), "24 ");
  t.keys("<left><left>5");  // insert at the cursor
  EXPECT_EQ(t.text(7, 13, 4), "524 ");
  EXPECT_EQ(t.cursorColumn(), 8);
}

TEST(Calculator, SixtySixCharactersAtMost) {
  Pattern before;
  ScreenTest t = CalculatorOver(before);
  // The 65 ones and the + fill the line, so the 2 and the 3 are dropped. The cursor rests in
  // column 7 + 66 = 73, the last cell of the strip.
  t.keys(std::string(65, '1') + "+2" + "3");
  EXPECT_EQ(t.text(7, 13, 67), std::string(65, '1') + "+ ");
  EXPECT_EQ(t.cursorColumn(), 73);
  // Backspace removes the last 1 in front of the +, which leaves 65 characters and room for just
  // the 2.
  t.keys("<left><bs>2");
  EXPECT_EQ(t.text(7, 13, 67), std::string(64, '1') + "2+ ");
}

TEST(Calculator, DanishTexts) {
  Pattern before;
  ScreenTest t = CalculatorOver(before, 2, Language::Danish);
  EXPECT_EQ(t.text(29, 9, 23), "  Simpel Regnemaskine  ");
  EXPECT_EQ(t.text(9, 10, 64), "Udregner aritmetiske udtryk indeholdende operatorerne +, -, *, /");
  EXPECT_EQ(t.text(9, 11, 37), "Eksempel på inddata: 112+6*9-90210/42");
  t.keys("5*<enter>");
  EXPECT_EQ(t.text(10, 14, 51), std::string(20, ' ') + "Fejl: Tal forventet" + std::string(12, ' '));
  // This makes the line "5/0", and the error leaves the cursor on the "/". The Del below removes
  // it, and "*2" goes in front of the 0.
  t.keys("<bs>/0<enter>");
  EXPECT_EQ(t.text(29, 14, 22), "Fejl: Division med nul");
  t.keys("<del>*2<enter>");  // 5*20
  EXPECT_EQ(t.text(30, 14, 20), "Resultat:  100.00000");
  t.keys("x");
  EXPECT_EQ(t.text(21, 14, 38), "Tryk pil op for at få sidste udregning");
  t.keys("<esc>");
  ExpectPutBack(t, before);
}

// F2 in a number field: afterwards the field holds what was typed and reading
// goes on.
TEST(Calculator, OverANumberField) {
  Pattern before;
  double value = 0;
  // `value` is written by the program's thread when ReadReal returns, so it may be read only after
  // the body has finished.
  ScreenTest t([&](Program& p) {
    DrawPattern(p.console);
    p.console.TextColor(LightGreen);
    p.console.TextBackground(Blue);
    p.console.GotoXY(30, 12);
    const HelpTopicScope help(p, 5);
    value = ReadReal(p);
  });
  t.keys("12");
  // Taken after the typing, since the field has changed the drawn pattern by then. The window
  // covers the field's row, so its digits must come back too.
  before.screen = t.backend().shown();
  before.attribute = t.program().console.Attribute();
  t.keys("<f2>");
  EXPECT_EQ(t.text(30, 9, 21), "  Simple Calculator  ");
  t.keys("9/4<enter>");
  EXPECT_EQ(t.text(31, 14, 18), "Result:    2.25000");
  t.keys("<del>");  // read whole: nothing of it reaches the field
  EXPECT_EQ(t.backend().shown().cells, before.screen.cells);
  // The field starts in column 30 and holds two characters, so typing must go on in column 32.
  EXPECT_EQ(t.cursorColumn(), 32);
  EXPECT_EQ(t.cursorRow(), 12);
  EXPECT_TRUE(t.cursorVisible());
  EXPECT_EQ(t.program().console.Attribute(), before.attribute);
  // Together with the earlier "12" this reads as 12.5, which shows that the field kept its text
  // and its place while the calculator was open.
  t.keys(",5<enter>");
  ASSERT_TRUE(t.finished());
  EXPECT_EQ(value, 12.5);
}

// F2 as a menu's function key: the menu is still there afterwards and goes on
// with its selection.
TEST(Calculator, OverAMenu) {
  int chosen = 0;
  ScreenTest t([&](Program& p) {
    Console& console = p.console;
    console.TextBackground(Blue);
    console.ClrScr();
    console.HideCursor();
    MenuList list;
    ClearMenuHotKeys(list);
    list.items[0] = "First";
    list.items[1] = "Second";
    list.items[2] = "Third";
    list.title = "A menu";
    EnableMenuHotKey(2, list);
    int selection = 1;
    uint8_t choice = RunMenu(console, kFullWidthMenuBox, 3, selection, list);
    // RunMenu hands F2 back as its result instead of handling it. The loop opens the calculator
    // and resumes the menu as often as F2 comes, and any other result ends it.
    while (choice == scan::kF2) {
      RunCalculator(p);
      choice = ResumeMenu(console, kFullWidthMenuBox, 3, selection, list);
    }
    chosen = choice;
  });
  t.keys("<down>");
  // Taken with the second entry selected, so that a menu drawn afresh with its first selection
  // would differ.
  const TextScreen before = t.backend().shown();
  t.keys("<f2>1+1<enter>");
  EXPECT_EQ(t.text(31, 14, 18), "Result:    2.00000");
  t.keys("<esc>");  // any key closes
  EXPECT_EQ(t.backend().shown().cells, before.cells);
  EXPECT_EQ(t.cursorColumn(), before.cursorColumn);
  EXPECT_EQ(t.cursorRow(), before.cursorRow);
  EXPECT_FALSE(t.cursorVisible());  // hidden again, as the menu had it
  t.keys("<enter>");
  ASSERT_TRUE(t.finished());
  // Enter was pressed with no further movement, so 2 proves that the selection made before the
  // calculator opened is still in force.
  EXPECT_EQ(chosen, 2);
}

}  // namespace
}  // namespace zyrak

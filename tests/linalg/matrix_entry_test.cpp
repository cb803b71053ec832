/*
 * Drives the matrix entry screen from the linear algebra menu with scripted keys and checks cells,
 * colours and cursor as well as the matrices that end up in the store. The tests follow the
 * screen's order: a slot letter, rows and columns, the elements, then the question whether to
 * stay. A ScreenTest keeps screen and store between calls to keys, so a check is about the state
 * after the keys sent so far. Positions are given as column, then row, from 1.
 */
#include <gtest/gtest.h>

#include "linalg/matrix_entry_screen.h"
#include "linalg_screens.h"

namespace zyrak {
namespace {

using test::MenuItem;
using test::MenuWith;
using test::ScreenTest;
using test::StoreOf;

const std::string kEntry = MenuItem(1);
// Twenty cells wide, so the label fills columns 1 to 20 and, after one blank, typing starts at
// column 22. In the pair the column number n comes first and the row number m second.
constexpr char kLabel11[] = "Field (n,m)=( 1, 1):";

TEST(MatrixEntry, DrawsTheScreen) {
  struct Case {
    Language language;
    std::string title, intro[2], list, prompt, sizeHeading, fieldsHeading;
  };
  const Case cases[] = {
      {Language::English,
       "ENTER MATRIXES",
       {"Type in the matrixes you wish to work with. Up to 19 matrixes can be",
        "saved under the names A,B,..,S. The Matrixes must max. be 20x20 fields."},
       "Unused memory fields: A,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R,S ",
       "Which memory field do you wish to use (0 cancels): ",
       "Matrix size (max. 20x20):",
       "The matrix fields (min -9999, max 9999):"},
      {Language::Danish,
       "INDTAST MATRICER",
       {"Indtast de matricer du ønsker at arbejde med. Der kan lagres op til 19",
        "matricer under navnene A,B,..,S. Matricer må max. være 20x20 felter."},
       "Ubrugte lagerfelter: A,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R,S ",
       "Hvilket lagerfelt ønsker du at benytte (0 afbryder): ",
       "Matricens størrelse (max. 20x20):",
       "Matricens felter (min -9999, max 9999):"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // Slot 2 is filled beforehand, so B must be absent from the expected list of unused letters.
    ScreenTest t(MenuWith({{2, test::FromRows({{1}})}}), c.language);
    t.keys(kEntry);
    EXPECT_TRUE(test::Centred(t, 2, c.title, White));
    EXPECT_EQ(t.fg(1, 3), Red);
    for (int line = 0; line < 2; ++line) {
      EXPECT_TRUE(test::Centred(t, 4 + line, c.intro[line], Yellow));
    }
    // Widths are taken in screen cells, not bytes: ø is two bytes in UTF-8 but fills one column,
    // so the Danish prompt is 53 cells wide and its cursor stands at 54.
    const int list = test::Cells(c.list);
    EXPECT_EQ(t.text(1, 8, list), c.list);
    EXPECT_EQ(t.fg(1, 8), Green);
    // The heading and the letters differ in colour. The English line is 58 cells with its trailing
    // blank, so list - 2 is column 56, the comma before S.
    EXPECT_EQ(t.fg(list - 2, 8), Cyan);
    const int prompt = test::Cells(c.prompt);
    EXPECT_EQ(t.text(1, 10, prompt), c.prompt);
    EXPECT_EQ(t.fg(1, 10), LightGray);
    EXPECT_EQ(t.cursorColumn(), prompt + 1);
    EXPECT_EQ(t.cursorRow(), 10);
    EXPECT_TRUE(t.cursorVisible());

    t.keys("c");
    EXPECT_EQ(t.text(1, 12, test::Cells(c.sizeHeading)), c.sizeHeading);
    EXPECT_EQ(t.fg(1, 12), LightCyan);
    t.keys("1<enter>1<enter>");
    EXPECT_EQ(t.text(1, 16, test::Cells(c.fieldsHeading)), c.fieldsHeading);
    EXPECT_EQ(t.fg(1, 16), LightCyan);
  }
}

TEST(MatrixEntry, ZeroLeavesAtOnceAndOtherKeysAreIgnored) {
  ScreenTest t(MenuWith({}));
  // T comes right after S, the last slot, and 9 is no letter at all; both must leave the input
  // cell at column 52 blank.
  t.keys(kEntry + "T9<enter>");
  EXPECT_EQ(t.text(52, 10, 1), " ");
  // A 0 works without <enter>. Leaving here must mark no slot, since marking happens when a letter
  // is taken.
  t.keys("0");
  EXPECT_EQ(t.text(33, 2, 14), "LINEAR ALGEBRA");
  EXPECT_FALSE(StoreOf(t).AnyOccupied());
}

// Expected texts and columns for one language. An input field starts one blank after its prompt:
// "Rows (m):" is 9 cells, so rowsField is 11, while "Rækker (m):" is 11 cells and gives 13.
struct SizeFieldsCase {
  Language language;
  int slotColumn;
  std::string sizeHeading, rowsPrompt;
  int rowsField;
  std::string columnsPrompt;
  int columnsField;
  std::string fieldsHeading, label11;
  int labelField;
};

class MatrixEntrySizes : public testing::TestWithParam<SizeFieldsCase> {};

// Tries sizes just outside the limits and ends with the limits themselves, 20 rows and 1 column.
TEST_P(MatrixEntrySizes, OutsideOneToTwentyAreAskedAgain) {
  const SizeFieldsCase& c = GetParam();
  ScreenTest t(MenuWith({}), c.language);
  t.keys(kEntry + "c");
  EXPECT_EQ(t.text(c.slotColumn, 10, 1), "C");
  EXPECT_EQ(t.fg(c.slotColumn, 10), LightGreen);
  // Checked before any size is typed; later the finished matrix would hide when the mark was set.
  EXPECT_TRUE(StoreOf(t).occupied(3)) << "marked as soon as the letter is taken";
  EXPECT_EQ(t.text(1, 12, test::Cells(c.sizeHeading)), c.sizeHeading);
  EXPECT_EQ(t.fg(1, 12), LightCyan);
  EXPECT_EQ(t.text(1, 13, test::Cells(c.rowsPrompt)), c.rowsPrompt);
  EXPECT_EQ(t.cursorColumn(), c.rowsField);
  // A refused size keeps the prompt on row 13, wipes the typed text and puts the cursor back at
  // the start of the field.
  for (const char* refused : {"0", "21", "x"}) {
    t.keys(std::string(refused) + "<enter>");
    EXPECT_EQ(t.cursorRow(), 13) << refused;
    EXPECT_EQ(t.cursorColumn(), c.rowsField) << refused;
    EXPECT_EQ(t.text(c.rowsField, 13, 3), "   ") << refused;
  }
  t.keys("20<enter>");
  EXPECT_EQ(t.text(1, 14, test::Cells(c.columnsPrompt)), c.columnsPrompt);
  EXPECT_EQ(t.cursorColumn(), c.columnsField);
  // A refusal here goes back to row 14, not to the rows that were already accepted.
  t.keys("21<enter>");
  EXPECT_EQ(t.cursorRow(), 14);
  t.keys("1<enter>");
  EXPECT_EQ(t.text(1, 16, test::Cells(c.fieldsHeading)), c.fieldsHeading);
  EXPECT_EQ(StoreOf(t).slot(3).rows, 20);
  EXPECT_EQ(StoreOf(t).slot(3).columns, 1);
  EXPECT_EQ(t.text(1, 17, test::Cells(c.label11)), c.label11);
  EXPECT_EQ(t.cursorColumn(), c.labelField);
}

INSTANTIATE_TEST_SUITE_P(
    BothLanguages, MatrixEntrySizes,
    testing::Values(SizeFieldsCase{Language::English, 52, "Matrix size (max. 20x20):", "Rows (m):", 11,
                                   "Columns (n):", 14, "The matrix fields (min -9999, max 9999):", kLabel11,
                                   22},
                    SizeFieldsCase{Language::Danish, 54,
                                   "Matricens størrelse (max. 20x20):", "Rækker (m):", 13, "Søjler (n):", 13,
                                   "Matricens felter (min -9999, max 9999):", "Felt (n,m)=( 1, 1):", 21}),
    [](const testing::TestParamInfo<SizeFieldsCase>& c) { return test::LanguageName(c.param.language); });

// Fills a matrix of 2 rows and 3 columns. The label's first number is the column, so the order is
// column 1 from top to bottom, then columns 2 and 3.
TEST(MatrixEntry, FieldsComeColumnByColumnWithinTheValueRange) {
  ScreenTest t(MenuWith({}));
  t.keys(kEntry + "A2<enter>3<enter>");
  EXPECT_EQ(t.text(1, 17, 20), kLabel11);
  EXPECT_EQ(t.fg(1, 17), LightGray);
  EXPECT_EQ(t.cursorColumn(), 22);
  // Just below the minimum, just above the maximum, an exponent form worth 100000, and no number.
  // The same element is asked for again with its field cleared, so these entries don't shift the
  // six values below.
  for (const char* refused : {"-9999.5", "10000", "1e5", "abc"}) {
    t.keys(std::string(refused) + "<enter>");
    EXPECT_EQ(t.text(1, 17, 20), kLabel11) << refused;
    EXPECT_EQ(t.text(22, 17, 8), "        ") << refused;
  }
  const char* labels[] = {"( 1, 1)", "( 1, 2)", "( 2, 1)", "( 2, 2)", "( 3, 1)", "( 3, 2)"};
  // Both ends of the range are allowed, and the decimal comma in 22,5 must be stored as 22.5. The
  // values 12, 21 and 31 spell their own position, column then row, so a swap would show.
  const char* values[] = {"-9999", "12", "21", "22,5", "31", "9999"};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(t.text(13, 17, 7), labels[k]);
    t.keys(std::string(values[k]) + "<enter>");
  }
  const Matrix& m = StoreOf(t).slot(1);
  EXPECT_EQ(m.at(1, 1), -9999);
  EXPECT_EQ(m.at(1, 2), 12);
  EXPECT_EQ(m.at(2, 1), 21);
  EXPECT_EQ(m.at(2, 2), 22.5);
  EXPECT_EQ(m.at(3, 1), 31);
  EXPECT_EQ(m.at(3, 2), 9999);
  EXPECT_EQ(t.text(27, 22, 26), "Do you want to stay (H)ere");

  // Staying starts a pass with the slot taken.
  t.keys("h");
  EXPECT_EQ(t.text(1, 8, 24), "Unused memory fields: B,");
  t.keys("b1<enter>1<enter>");
  EXPECT_EQ(t.text(1, 17, 20), kLabel11);
  t.keys("5<enter>");
  EXPECT_EQ(t.text(27, 22, 26), "Do you want to stay (H)ere");
  t.keys("s");
  EXPECT_EQ(t.text(33, 2, 14), "LINEAR ALGEBRA");
}

// An occupied slot: see it as often as wanted, cancel, then overwrite. The
// dialog as a whole, with its texts, colours and half-block shadow, is a
// snapshot (text, then the colour runs).
struct SlotInUseCase {
  Language language;
  std::string dialog;
  int cursorColumn;
  std::string ignored;  // the other language's cancel, and a key of no answer
  std::string cancel;
  int slotColumn;  // where the slot letter is typed
  std::string rowsPrompt;
};

class MatrixEntrySlotInUse : public testing::TestWithParam<SlotInUseCase> {};

TEST_P(MatrixEntrySlotInUse, AsksBeforeOverwriting) {
  const SlotInUseCase& c = GetParam();
  ScreenTest t(MenuWith({{1, test::FromRows({{1, 2}, {3, 4}})}}), c.language);
  t.keys(kEntry + "a");
  EXPECT_EQ(test::Snapshot(t), c.dialog);
  EXPECT_EQ(t.cursorColumn(), c.cursorColumn);
  EXPECT_EQ(t.cursorRow(), 22);
  // The baseline for what follows: the matrix view takes over the screen, and the dialog must come
  // back unchanged.
  const std::string dialog = t.screenText();

  // Twice, because the first return must leave the dialog still waiting for an answer, with the
  // cursor where it was.
  for (int time = 0; time < 2; ++time) {
    t.keys("s");  // the same key sees the matrix in both languages
    EXPECT_EQ(t.text(36, 1, 8), "Matrix A");
    EXPECT_EQ(t.row(2).substr(0, 17), "    1.00     2.00");
    EXPECT_EQ(t.row(3).substr(0, 17), "    3.00     4.00");
    t.keys("x");
    EXPECT_EQ(t.screenText(), dialog);
    EXPECT_EQ(t.cursorColumn(), c.cursorColumn);
    EXPECT_EQ(t.cursorRow(), 22);
  }
  // Cancel is C in English and A in Danish, so each language must ignore the other's letter as
  // well as z.
  t.keys(c.ignored);
  EXPECT_EQ(t.screenText(), dialog);
  t.keys(c.cancel);  // cancel: the screen starts again
  EXPECT_EQ(t.text(1, 19, 60), std::string(60, ' '));
  EXPECT_EQ(t.text(c.slotColumn, 10, 1), " ");

  // The slot must still count as used after the cancel, so a brings the dialog back; o overwrites
  // in both languages.
  t.keys("ao");
  EXPECT_EQ(t.text(1, 19, 60), std::string(60, ' '));
  EXPECT_EQ(t.text(1, 24, 60), std::string(60, ' '));
  // In the English snapshot the dialog's shadow starts at column 29 of row 24 with background 0,
  // so blue here means that it has been removed too.
  EXPECT_EQ(t.bg(29, 24), Blue);
  EXPECT_EQ(t.text(1, 13, test::Cells(c.rowsPrompt)), c.rowsPrompt);
  // The 2 x 2 matrix becomes 1 x 1: the size is replaced along with the values.
  t.keys("1<enter>1<enter>7<enter>");
  EXPECT_EQ(StoreOf(t).slot(1).rows, 1);
  EXPECT_EQ(StoreOf(t).slot(1).columns, 1);
  EXPECT_EQ(StoreOf(t).slot(1).at(1, 1), 7);
}

// In the colour part a run gives its columns, then foreground/background as hexadecimal digits:
// 27-52 E/3 is the English dialog box and 53-54 0/0 the shadow on its right. The cursor column is
// two past the box: 52 + 2 = 54 in English, 48 + 2 = 50 in Danish.
INSTANTIATE_TEST_SUITE_P(
    BothLanguages, MatrixEntrySlotInUse,
    testing::Values(
        SlotInUseCase{Language::English,
                      R"(────────────────────────────────────────────────────────────────────────────────
                                ENTER MATRIXES
────────────────────────────────────────────────────────────────────────────────
     Type in the matrixes you wish to work with. Up to 19 matrixes can be
    saved under the names A,B,..,S. The Matrixes must max. be 20x20 fields.


Unused memory fields: B,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R,S

Which memory field do you wish to use (0 cancels): A








                          The matrix is already used

                          Do you want to (C)ancel,
                          (S)ee the matrix or
                          (O)verwrite?


colours:
1: 1-80 4/1
2: 1-32 0/1, 33-46 F/1, 47-80 0/1
3: 1-80 4/1
4: 1-5 0/1, 6-73 E/1, 74-80 0/1
5: 1-4 0/1, 5-75 E/1, 76-80 0/1
6: 1-80 0/1
7: 1-80 0/1
8: 1-22 2/1, 23-58 3/1, 59-80 0/1
9: 1-80 0/1
10: 1-51 7/1, 52-52 A/1, 53-80 0/1
11: 1-80 0/1
12: 1-80 0/1
13: 1-80 0/1
14: 1-80 0/1
15: 1-80 0/1
16: 1-80 0/1
17: 1-80 0/1
18: 1-80 0/1
19: 1-26 0/1, 27-52 C/1, 53-80 0/1
20: 1-80 0/1
21: 1-26 0/1, 27-52 E/3, 53-80 0/1
22: 1-26 0/1, 27-52 E/3, 53-54 0/0, 55-80 0/1
23: 1-26 0/1, 27-52 E/3, 53-54 0/0, 55-80 0/1
24: 1-28 0/1, 29-54 0/0, 55-80 0/1
25: 1-80 0/1
)",
                      54, "zA", "c", 52, "Rows (m):"},
        SlotInUseCase{Language::Danish,
                      R"(────────────────────────────────────────────────────────────────────────────────
                               INDTAST MATRICER
────────────────────────────────────────────────────────────────────────────────
    Indtast de matricer du ønsker at arbejde med. Der kan lagres op til 19
     matricer under navnene A,B,..,S. Matricer må max. være 20x20 felter.


Ubrugte lagerfelter: B,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R,S

Hvilket lagerfelt ønsker du at benytte (0 afbryder): A








                          Matricen er allerede i brug

                             Vil du (A)fbryde,
                             (S)e matricen eller
                             (O)verskrive?


colours:
1: 1-80 4/1
2: 1-31 0/1, 32-47 F/1, 48-80 0/1
3: 1-80 4/1
4: 1-4 0/1, 5-74 E/1, 75-80 0/1
5: 1-5 0/1, 6-73 E/1, 74-80 0/1
6: 1-80 0/1
7: 1-80 0/1
8: 1-21 2/1, 22-57 3/1, 58-80 0/1
9: 1-80 0/1
10: 1-53 7/1, 54-54 A/1, 55-80 0/1
11: 1-80 0/1
12: 1-80 0/1
13: 1-80 0/1
14: 1-80 0/1
15: 1-80 0/1
16: 1-80 0/1
17: 1-80 0/1
18: 1-80 0/1
19: 1-26 0/1, 27-53 C/1, 54-80 0/1
20: 1-80 0/1
21: 1-29 0/1, 30-48 E/3, 49-80 0/1
22: 1-29 0/1, 30-48 E/3, 49-50 0/0, 51-80 0/1
23: 1-29 0/1, 30-48 E/3, 49-50 0/0, 51-80 0/1
24: 1-31 0/1, 32-50 0/0, 51-80 0/1
25: 1-80 0/1
)",
                      50, "zc", "A", 54, "Rækker (m):"}),
    [](const testing::TestParamInfo<SlotInUseCase>& c) { return test::LanguageName(c.param.language); });

}  // namespace
}  // namespace zyrak

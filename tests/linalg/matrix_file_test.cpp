// The matrix file: what a teacher may write, what is refused and where, and
// what the program writes back.
#include "linalg/matrix_file.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "matrix_builder.h"

namespace zyrak {
namespace {

using test::FromRows;

// Expects the text to be accepted. A refusal is reported with its place and gives an empty
// document, so the test goes on and may fail again in the checks that use it.
MatrixDocument Read(std::string_view text) {
  auto read = ReadMatrixFile(text);
  if (const auto* error = std::get_if<MatrixFileError>(&read))
    ADD_FAILURE() << "refused at " << error->line << ":" << error->column << ": " << error->what << "\n"
                  << text;
  return std::get_if<MatrixDocument>(&read) ? std::get<MatrixDocument>(read) : MatrixDocument{};
}

// Fills a fresh store, so a slot that is occupied afterwards came from the document.
MatrixStore StoreOf(const MatrixDocument& document) {
  MatrixStore store;
  FillStore(document, store);
  return store;
}

struct AcceptedCase {
  std::string_view text;
  int slot;
  Matrix matrix;
};

// The case for E has hexadecimal numbers: $2 gives 2 rows, and 1E$10 has the exponent 16, so 1e16.
// The case for F holds the largest finite double and the smallest one above zero.
TEST(MatrixFile, ReadsWhatATeacherWrites) {
  const AcceptedCase cases[] = {
      {"A 2 3\n1 2 3\n4 5 6\n", 1, FromRows({{1, 2, 3}, {4, 5, 6}})},
      {"# comma or point, exponents\nB 1 4\n0,5 -.25 1e3 2E-2\n", 2, FromRows({{0.5, -0.25, 1000, 0.02}})},
      {"c\t1\t2   # lower case, tabs\n  7\t\t8  # a row\n", 3, FromRows({{7, 8}})},
      {"D 2 1\n# a comment between rows\n\n1\n2", 4, FromRows({{1}, {2}})},  // no line end at the end
      {"\xEF\xBB\xBFS 1 1\r\n-3\r\n", 19, FromRows({{-3}})},                 // byte order mark, CR LF
      {"# Övning 1 – ½\nE $2 1\n1E$10\n+4\n", 5, FromRows({{1e16}, {4}})},   // hexadecimal as in the fields
      {"F 1 2\n1.7976931348623157e308 4.9406564584124654e-324\n", 6,
       FromRows({{DBL_MAX, std::numeric_limits<double>::denorm_min()}})},
  };
  for (const AcceptedCase& c : cases) {
    const MatrixStore store = StoreOf(Read(c.text));
    EXPECT_TRUE(store.occupied(c.slot)) << c.text;
    // Bits are compared, not values, so a conversion that is off in the last place or loses the
    // sign of a zero fails.
    EXPECT_TRUE(SameBits(store.slot(c.slot), c.matrix)) << c.text;
    for (int k = 1; k <= kLetteredSlots; ++k) {
      EXPECT_EQ(store.occupied(k), k == c.slot) << c.text << " slot " << k;
    }
  }
  // -0 == 0 holds, so the sign bit has to show that the minus was kept.
  EXPECT_TRUE(std::signbit(StoreOf(Read("A 1 1\n-0\n")).slot(1).at(1, 1)));
  EXPECT_FALSE(StoreOf(Read("")).AnyOccupied());
  EXPECT_FALSE(StoreOf(Read("# nothing yet\n\n")).AnyOccupied());
}

// The line and the column count from 1; the text in what may be just a part of the message.
struct RefusedCase {
  std::string_view text;
  int line, column;
  std::string_view what;
};

TEST(MatrixFile, RefusesWithLineAndColumn) {
  const RefusedCase cases[] = {
      {"A 2 3\n1 2\n", 2, 4, "row 1 of A has 2 numbers, not 3"},
      {"A 1 2\n1 2 3\n", 2, 5, "row 1 of A has more than 2 numbers"},
      {"A 21 3\n", 1, 3, "A has 21 rows: a matrix has 1 to 20 rows and 1 to 20 columns"},
      {"A 3 21\n", 1, 5, "A has 21 columns"},
      {"A 0 1\n", 1, 3, "A has 0 rows"},
      {"A 1 1\n1\n# again\nA 1 1\n2\n", 4, 1, "A is given twice (first on line 1)"},
      {"A 1 1\n1\na 1 1\n2\n", 3, 1, "A is given twice"},
      {"A 1 2\n1 inf\n", 2, 3, "'inf' is not a finite number"},
      {"A 1 2\n1 -NaN\n", 2, 3, "'-NaN' is not a finite number"},
      {"A 1 2\n1   1e400\n", 2, 5, "'1e400' is too large to be a finite number"},
      {"A 1 1\n1e-5000\n", 2, 1, "exponent"},
      {"A 1 1\nx1\n", 2, 1, "'x1' is not a number"},
      {"A 1 1\n1,2,3\n", 2, 1, "'1,2,3' is not a number"},
      {"A 2 1\n1\nB 1 1\n2\n", 3, 1, "A has 2 rows, but row 2 is missing"},
      {"A 2 2\n1 2\n", 3, 1, "the file ends before row 2 of A (A has 2 rows)"},
      {"A 2 2\n1 2", 2, 4, "the file ends before row 2 of A"},
      {"T 1 1\n1\n", 1, 1, "'T' is not a matrix letter (A to S)"},
      {"1 2 3\n", 1, 1, "a matrix starts with a line of its letter"},
      {"AB 1 1\n", 1, 1, "a matrix starts with"},
      {"A\n", 1, 2, "A needs its rows and its columns"},
      {"A 2  # size\n", 1, 4, "A needs its columns after its rows"},
      {"A 1 1 1\n", 1, 7, "the line of A ends after its rows and its columns"},
      {"A 1.5 1\n", 1, 3, "the rows of A must be a whole number, not '1.5'"},
      {"# æøå\nA 1 1\n\xC3\n", 3, 1, "not UTF-8"},
      {"# ½ \xFF\n", 1, 5, "not UTF-8"},
      {"# ½\nA 1 2\n1 ½\n", 3, 3, "'½' is not a number"},
  };
  for (const RefusedCase& c : cases) {
    const auto read = ReadMatrixFile(c.text);
    const auto* error = std::get_if<MatrixFileError>(&read);
    if (!error) {
      ADD_FAILURE() << "accepted: " << c.text;
      continue;
    }
    EXPECT_EQ(error->line, c.line) << c.text;
    EXPECT_EQ(error->column, c.column) << c.text;
    EXPECT_NE(error->what.find(c.what), std::string::npos) << c.text << "\n" << error->what;
  }
}

TEST(MatrixFile, WrittenAndReadAgainToTheBit) {
  // Values that are easily damaged on the way through text: a negative zero, fractions with no
  // finite binary form, the ends of the range, subnormals and the next double after 1.
  const double kAwkward[] = {-0.0,
                             0.1,
                             1.0 / 3,
                             -2.5e-7,
                             1e308,
                             -DBL_MAX,
                             DBL_MIN,
                             std::numeric_limits<double>::denorm_min(),
                             -4.9406564584124654e-320,
                             9999,
                             123456789012345680000.0,
                             std::nextafter(1.0, 2.0)};
  MatrixStore store;
  Matrix& a = store.slot(1);
  a.rows = 3;
  a.columns = 4;
  // Fills row by row, as at takes the column first: k = 5 goes to column 2 of row 2.
  for (int k = 0; k < 12; ++k) a.at(k % 4 + 1, k / 4 + 1) = kAwkward[k];
  store.MarkOccupied(1);
  store.slot(19) = test::Identity(20);
  store.MarkOccupied(19);

  // With an empty document there is no layout to keep, so the text starts with the program's own
  // heading.
  const std::string text = WriteMatrixFile({}, store);
  EXPECT_TRUE(text.starts_with("# Zyrak matrices.")) << text;
  // A row ends after its 4 numbers, and 1/3 is written with sixteen digits, enough to read back
  // the same double.
  EXPECT_NE(text.find("\nA 3 4\n-0 0.1 0.3333333333333333 -2.5e-07\n1e+308 "), std::string::npos) << text;
  const MatrixStore again = StoreOf(Read(text));
  EXPECT_TRUE(SameBits(again.slot(1), a));
  EXPECT_TRUE(SameBits(again.slot(19), store.slot(19)));
  for (int k = 2; k < 19; ++k) EXPECT_FALSE(again.occupied(k)) << k;
}

TEST(MatrixFile, RewriteKeepsTheTeachersLayout) {
  // Holds what a rewrite could easily lose: CR LF, a decimal comma, extra blanks, comments in
  // several places and a last line without a line end.
  const std::string_view teacher =
      "# Exercise 4: the matrices\r\n"
      "B 2 2   # the first\r\n"
      "1,50  2\r\n"
      "# its second row:\r\n"
      "3     4\r\n"
      "\r\n"
      "A 1 1\r\n"
      "  7e0  # kept as written\r\n"
      "# the end";
  const MatrixDocument document = Read(teacher);
  MatrixStore store = StoreOf(document);
  // Nothing changed: the same bytes.
  EXPECT_EQ(WriteMatrixFile(document, store), teacher);

  // B changed in place (its comment lines kept), C new at the end.
  store.slot(2) = FromRows({{0.5, -1, 2}});
  store.slot(3) = FromRows({{9}});
  store.MarkOccupied(3);
  // B loses the comment on its first line and its second row, but keeps the comment line between
  // the rows. A is untouched to the byte. The old last line gets a CR LF before C is added, as C
  // would otherwise continue the comment.
  EXPECT_EQ(WriteMatrixFile(document, store),
            "# Exercise 4: the matrices\r\n"
            "B 1 3\r\n"
            "0.5 -1 2\r\n"
            "# its second row:\r\n"
            "\r\n"
            "A 1 1\r\n"
            "  7e0  # kept as written\r\n"
            "# the end\r\n"
            "\r\n"
            "C 1 1\r\n"
            "9\r\n");
}

TEST(MatrixFile, NewMatricesInLetterOrderWithABlankLineBetween) {
  MatrixStore store;
  store.slot(4) = FromRows({{1}});
  store.slot(2) = FromRows({{2, 3}});
  store.MarkOccupied(4);
  store.MarkOccupied(2);
  // Slot 1 is not marked in this store, yet A stays in the text: a free slot does not remove a
  // matrix that the document holds.
  const std::string text = WriteMatrixFile(Read("A 1 1\n5\n"), store);
  EXPECT_EQ(text, "A 1 1\n5\n\nB 1 2\n2 3\n\nD 1 1\n1\n");
}

}  // namespace
}  // namespace zyrak

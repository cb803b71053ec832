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

// For texts that should be accepted. Each mistake becomes a test failure with its place, and an
// empty document is returned so that the caller can go on with its other cases.
MatrixDocument Read(std::string_view text) {
  auto read = ReadMatrixFile(text);
  if (const auto* mistakes = std::get_if<std::vector<MatrixFileError>>(&read))
    for (const MatrixFileError& error : *mistakes)
      ADD_FAILURE() << "refused at " << error.line << ":" << error.column << ": " << error.what << "\n"
                    << text;
  return std::get_if<MatrixDocument>(&read) ? std::get<MatrixDocument>(read) : MatrixDocument{};
}

// A document keeps the text's layout and a store the matrices by slot; most checks here need the
// second.
MatrixStore StoreOf(const MatrixDocument& document) {
  MatrixStore store;
  FillStore(document, store);
  return store;
}

// The slot is the letter's place in the alphabet: A is 1 and S is 19.
struct AcceptedCase {
  std::string_view text;
  int slot;
  Matrix matrix;
};

// The numbers follow the rules of the number fields, so a comma serves as a point and $ starts a
// hexadecimal number: $2 is 2 rows and 1E$10 is 1e16. Comments, blank lines, tabs, a byte order
// mark and a missing last line end must not disturb the reading.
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
    // Compared by bits, so the smallest subnormal must arrive exactly.
    EXPECT_TRUE(SameBits(store.slot(c.slot), c.matrix)) << c.text;
    // The other slots must stay free, so a matrix stored under a second letter would show up here.
    for (int k = 1; k <= kLetteredSlots; ++k) {
      EXPECT_EQ(store.occupied(k), k == c.slot) << c.text << " slot " << k;
    }
  }
  EXPECT_TRUE(std::signbit(StoreOf(Read("A 1 1\n-0\n")).slot(1).at(1, 1)));
  // A text without matrices is a valid file that gives an empty store, not a mistake.
  EXPECT_FALSE(StoreOf(Read("")).AnyOccupied());
  EXPECT_FALSE(StoreOf(Read("# nothing yet\n\n")).AnyOccupied());
}

struct RefusedCase {
  std::string_view text;
  int line, column;
  std::string_view what;
};

TEST(MatrixFile, RefusesWithLineAndColumn) {
  const RefusedCase cases[] = {
      {"A 2 3\n1 2\n4 5 6\n", 2, 4, "a row of A needs 3 numbers, this one has 2"},
      {"A 1 2\n1 2 3\n", 2, 5, "a row of A needs 2 numbers, this one has 3"},
      {"A 1 1\n1 2\n", 2, 3, "a row of A needs 1 number, this one has 2"},
      {"A 21 3\n", 1, 3, "A has 21 rows: a matrix has 1 to 20 rows and 1 to 20 columns"},
      {"A 3 21\n", 1, 5, "A has 21 columns"},
      {"A 0 1\n", 1, 3, "A has 0 rows"},
      {"A 1 1\n1\n# again\nA 1 1\n2\n", 4, 1, "A is given twice (first on line 1)"},
      {"A 1 1\n1\na 1 1\n2\n", 3, 1, "A is given twice"},
      {"A 1 2\n1 inf\n", 2, 3, "'inf' is not a finite number"},
      {"A 1 2\n1 -NaN\n", 2, 3, "'-NaN' is not a finite number"},
      {"A 1 2\n1   1e400\n", 2, 5, "'1e400' is too large to be a finite number"},
      {"A 1 1\n1e-5000\n", 2, 1, "'1e-5000' has an exponent beyond -4999 to 4999"},
      {"A 1 1\nx1\n", 2, 1, "'x1' is not a number"},
      {"A 1 1\n1,2,3\n", 2, 1, "'1,2,3' is not a number"},
      {"A 2 1\n1\nB 1 1\n2\n", 3, 1, "A has 2 rows, but row 2 is missing"},
      {"A 2 2\n1 2\n", 3, 1, "the file ends before row 2 of A (A has 2 rows)"},
      {"A 2 2\n1 2\n3 4\n5 6\n\n7 8\n", 4, 1, "A has 2 rows, not 4 (its line says `A 2 2`)"},
      {"C 2x2\n1 2\n3 4\n", 1, 3, "'2x2' is not a size: write the size as `C 2 2`"},
      {"C 3\u00d72\n", 1, 3, "write the size as `C 3 2`"},
      {"A 2 2\n1 2", 2, 4, "the file ends before row 2 of A"},
      {"T 1 1\n1\n", 1, 1, "'T' is not a matrix letter (A to S)"},
      {"1 2 3\n", 1, 1, "a matrix starts with a line of its letter"},
      {"AB 1 1\n", 1, 1, "a matrix starts with"},
      {"A\n", 1, 2, "A needs its rows and its columns"},
      {"A 2  # size\n", 1, 4, "A needs its columns after its rows"},
      {"A 1 1 1\n5\n", 1, 7, "the line of A ends after its rows and its columns"},
      {"A 1.5 1\n", 1, 3, "the rows of A must be a whole number, not '1.5'"},
      {"# æøå\nA 1 1\n\xC3\n", 3, 1, "not UTF-8"},
      {"# ½ \xFF\n", 1, 5, "not UTF-8"},
      {"# ½\nA 1 2\n1 ½\n", 3, 3, "'½' is not a number"},
  };
  for (const RefusedCase& c : cases) {
    const auto read = ReadMatrixFile(c.text);
    const auto* mistakes = std::get_if<std::vector<MatrixFileError>>(&read);
    if (!mistakes) {
      ADD_FAILURE() << "accepted: " << c.text;
      continue;
    }
    // One slip must give one message. Follow-on complaints about the same slip count as a failure.
    EXPECT_EQ(mistakes->size(), 1u) << c.text << "\n" << mistakes->back().what;
    const MatrixFileError& error = mistakes->front();
    EXPECT_EQ(error.line, c.line) << c.text;
    EXPECT_EQ(error.column, c.column) << c.text;
    // Looks for a part of the message, so a row may quote just the words that set its mistake
    // apart.
    EXPECT_NE(error.what.find(c.what), std::string::npos) << c.text << "\n" << error.what;
  }
}

// "line:column: what" for each mistake of a refused text.
std::vector<std::string> Mistakes(std::string_view text) {
  // An accepted text gives an empty list, which a check of the size or of the whole list then
  // catches.
  const auto read = ReadMatrixFile(text);
  std::vector<std::string> said;
  if (const auto* mistakes = std::get_if<std::vector<MatrixFileError>>(&read))
    for (const MatrixFileError& e : *mistakes)
      said.push_back(std::to_string(e.line) + ":" + std::to_string(e.column) + ": " + e.what);
  return said;
}

TEST(MatrixFile, NamesEveryMistakeOnceInTheOrderOfTheFile) {
  // A broken letter line passes over its rows; a missing row lets the next
  // letter line be read; the rows of a matrix given twice are checked too.
  EXPECT_EQ(Mistakes("# mistakes\n"
                     "A 2 3\n"
                     "1 2 3\n"
                     "4 x\n"
                     "B 2x2\n"
                     "1 2\n"
                     "3 4\n"
                     "C 2 1\n"
                     "1\n"
                     "D 1 1\n"),
            (std::vector<std::string>{
                "4:3: 'x' is not a number",
                "4:4: a row of A needs 3 numbers, this one has 2",
                "5:3: '2x2' is not a size: write the size as `B 2 2`",
                "10:1: C has 2 rows, but row 2 is missing",
                "11:1: the file ends before row 1 of D (D has 1 row)",
            }));
  // The second A is reported and its rows are still read against its own size of 1 by 2, which is
  // how the y is found.
  EXPECT_EQ(
      Mistakes("A 1 1\n1\nA 1 2\n1 y\n"),
      (std::vector<std::string>{"3:1: A is given twice (first on line 1)", "4:3: 'y' is not a number"}));
  // A line that is not UTF-8 is one mistake, and still counts as a row.
  EXPECT_EQ(Mistakes("A 2 1\n\xFF\n1\n2\n"),
            (std::vector<std::string>{"2:1: a byte that is not UTF-8 text",
                                      "4:1: A has 2 rows, not 3 (its line says `A 2 1`)"}));
  std::string many;
  for (int k = 0; k < 30; ++k) many += "1 2\n";
  const std::vector<std::string> first = Mistakes(many);
  ASSERT_EQ(first.size(), 1u) << "a run of stray lines is one mistake";
  // These lines hold 30 bad numbers and 29 repeated letters, 59 mistakes in all, so the list has
  // to stop at kMatrixFileMistakes.
  many.clear();
  for (int k = 0; k < 30; ++k) many += "A 1 1\nz\n";
  EXPECT_EQ(Mistakes(many).size(), kMatrixFileMistakes);
}

TEST(MatrixFile, SaysItsMistakesInDanish) {
  // B follows the broken line of C directly. As the size of C is unknown, no rows are reported
  // missing for it.
  const auto read = ReadMatrixFile("A 2 2\n1 x\n3 4\n5 6\nC 2x2\nB 1 3\n1 2\nD 1 1\n", Language::Danish);
  const auto* mistakes = std::get_if<std::vector<MatrixFileError>>(&read);
  // The loop below dereferences the pointer, so an accepted text has to end the test here.
  ASSERT_NE(mistakes, nullptr);
  std::vector<std::string> said;
  // The wording alone is compared; the places are covered by the English cases.
  for (const MatrixFileError& e : *mistakes) said.push_back(e.what);
  EXPECT_EQ(said, (std::vector<std::string>{
                      "'x' er ikke et tal",
                      "A har 2 rækker, ikke 3 (dens linje siger `A 2 2`)",
                      "'2x2' er ikke en størrelse: skriv størrelsen som `C 2 2`",
                      "en række i B skal have 3 tal, denne har 2",
                      "filen slutter før række 1 af D (D har 1 række)",
                  }));
}

// Words from the file are quoted with control characters made visible: escape as ^[, delete as ^?,
// a zero byte as \0 and the byte range from 0x80 as \x9b. Printable letters such as æ stay as they
// are. Long words are cut after 24 characters, here from 30, and end in three dots.
TEST(MatrixFile, QuotesTheFilesTextVisibly) {
  const struct {
    std::string_view word, shown;
  } cases[] = {
      {"7\x1b]0;pwned\x07\x1b[2J", "'7^[]0;pwned^G^[[2J'"},
      {std::string_view("1\0"
                        "2",
                        3),
       "'1\\02'"},
      {"\xc2\x9b"
       "31m",
       "'\\x9b31m'"},
      {"\x7f"
       "1",
       "'^?1'"},
      {"\u00e6\u00f8\u00e5\u00bd", "'\u00e6\u00f8\u00e5\u00bd'"},
      {"x23456789012345678901234567890", "'x23456789012345678901234...'"},
  };
  for (const auto& c : cases) {
    // The word is the one element of a 1x1 matrix, so it gives exactly one mistake, the one that
    // quotes it.
    const std::vector<std::string> said = Mistakes("A 1 1\n" + std::string(c.word) + "\n");
    ASSERT_EQ(said.size(), 1u) << c.shown;
    EXPECT_NE(said[0].find(c.shown), std::string::npos) << said[0];
  }
}

TEST(MatrixFile, WrittenAndReadAgainToTheBit) {
  // Values that lose something when written carelessly: the sign of zero, fractions without an
  // exact decimal form, both ends of the range, subnormals, and the neighbour of 1, which differs
  // in its last bit.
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
  // Fills row by row: k = 5 goes to column 5 % 4 + 1 = 2 and row 5 / 4 + 1 = 2. The text checked
  // below lists the values in that order.
  for (int k = 0; k < 12; ++k) a.at(k % 4 + 1, k / 4 + 1) = kAwkward[k];
  store.MarkOccupied(1);
  // The largest size in the last slot, so both limits take part in the round trip.
  store.slot(19) = test::Identity(20);
  store.MarkOccupied(19);

  // An empty document has no layout to keep, so the text is written from the start, with its own
  // heading comment.
  const std::string text = WriteMatrixFile({}, store).Text();
  EXPECT_TRUE(text.starts_with("# Zyrak matrices.")) << text;
  EXPECT_NE(text.find("\nA 3 4\n-0 0.1 0.3333333333333333 -2.5e-07\n1e+308 "), std::string::npos) << text;
  // Read fails the test if the program's own output is refused.
  const MatrixStore again = StoreOf(Read(text));
  EXPECT_TRUE(SameBits(again.slot(1), a));
  EXPECT_TRUE(SameBits(again.slot(19), store.slot(19)));
  for (int k = 2; k < 19; ++k) EXPECT_FALSE(again.occupied(k)) << k;
}

TEST(MatrixFile, RewriteKeepsTheTeachersLayout) {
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
  // The document has to be kept next to the store: it holds the comments, spacing and line ends
  // that the writer compares and reuses.
  const MatrixDocument document = Read(teacher);
  MatrixStore store = StoreOf(document);
  // Nothing changed: the same bytes.
  EXPECT_EQ(WriteMatrixFile(document, store).Text(), teacher);

  // B changed in place (its comment lines kept), C new at the end.
  store.slot(2) = FromRows({{0.5, -1, 2}});
  // Slot 2 is occupied already from the file, but slot 3 is new and has to be marked as well.
  store.slot(3) = FromRows({{9}});
  store.MarkOccupied(3);
  // The lines of B are made anew, so the comment on its letter line goes, while the comment on a
  // line of its own stays. A has not changed and keeps "7e0" as typed. New lines take the file's
  // CR LF, and the last comment gets the line end it lacked before C is added.
  EXPECT_EQ(WriteMatrixFile(document, store).Text(),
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

// D is stored before B on purpose: the order in the file comes from the letters, not from the
// order of storing.
TEST(MatrixFile, NewMatricesInLetterOrderWithABlankLineBetween) {
  MatrixStore store;
  store.slot(4) = FromRows({{1}});
  store.slot(2) = FromRows({{2, 3}});
  store.MarkOccupied(4);
  store.MarkOccupied(2);
  const std::string text = WriteMatrixFile(Read("A 1 1\n5\n"), store).Text();
  EXPECT_EQ(text, "A 1 1\n5\n\nB 1 2\n2 3\n\nD 1 1\n1\n");
}

}  // namespace
}  // namespace zyrak

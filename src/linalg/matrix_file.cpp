/*
 * Turns the text form of the lettered matrices into a MatrixDocument and back into text.
 * ReadMatrixFile checks the encoding, then feeds a Reader line by line; it collects the matrices
 * and keeps the raw text in pieces, and the first error ends the reading. WriteMatrixFile walks
 * those pieces, so that text around unchanged matrices survives, and appends matrices the document
 * did not have. FillStore copies a document's matrices into a store.
 */
#include "linalg/matrix_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "input/number_parse.h"
#include "platform/utf8.h"

namespace zyrak {
namespace {

// At the start of a text these bytes are set aside as a piece, so they are written back first and
// do not count as a column.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Number fields refuse exponents from this size on.
constexpr int kExponentLimit = 4999;
// Longer words are cut in messages.
constexpr size_t kQuotedCharacters = 24;

constexpr std::string_view kHeading[] = {
    "# Zyrak matrices. A matrix is a line with its letter (A to S), its rows and",
    "# its columns, then its rows, one line each, the numbers separated by blanks.",
    "# A point or a comma is the decimal mark; \"#\" starts a comment.",
};

struct Word {
  // A view into the text being read, so a Word must not outlive it.
  std::string_view text;
  int column = 0;
};

// The words of a line (its comment cut off) and the column just after the
// last one.
struct Words {
  std::vector<Word> words;
  int end = 1;
};

// Blanks between words; a stray carriage return counts as one.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Columns count characters from 1. "A 2 3 # x" gives A at 1, 2 at 3 and 3 at 5, with end 6. A "#"
// also ends a word it touches, so "3#x" gives the word 3. A line without words keeps end 1.
Words Split(std::string_view content) {
  Words result;
  int column = 1;
  size_t i = 0;
  while (i < content.size()) {
    const char c = content[i];
    if (c == '#') break;
    if (IsBlank(c)) {
      ++i;
      ++column;
      continue;
    }
    const size_t start = i;
    const int startColumn = column;
    while (i < content.size() && !IsBlank(content[i]) && content[i] != '#') {
      // UTF-8 continuation bytes do not advance the column, so a two-byte letter such as ø counts
      // once.
      if ((static_cast<unsigned char>(content[i]) & 0xC0) != 0x80) ++column;
      ++i;
    }
    result.words.push_back({content.substr(start, i - start), startColumn});
    result.end = column;
  }
  return result;
}

// "1 row", "2 rows".
std::string Count(size_t n, std::string_view noun) {
  return std::to_string(n) + " " + std::string(noun) + (n == 1 ? "" : "s");
}

std::string Quoted(std::string_view word) {
  std::string text(Utf8Prefix(word, kQuotedCharacters));
  // The prefix is shorter only when something was cut, so a word that fits gets no dots.
  if (text.size() < word.size()) text += "...";
  return "'" + text + "'";
}

// A matrix letter, either case; 0 for anything else.
int LetterSlot(std::string_view word) {
  if (word.size() != 1) return 0;
  char c = word[0];
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return SlotOfLetter(static_cast<uint8_t>(c));
}

// Unlike LetterSlot this accepts T to Z too. It lets a wrong matrix letter have its own message,
// and shows a new matrix starting where a row was due.
bool IsSingleLetter(std::string_view word) {
  return word.size() == 1 && ((word[0] >= 'A' && word[0] <= 'Z') || (word[0] >= 'a' && word[0] <= 'z'));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Why a word that the number fields refuse is no number: it is written as
// one but lies out of their range, or it is not.
std::string NotANumber(std::string_view word) {
  // Called after ReadNumber has refused the word, so a word that proves well formed here must have
  // failed on its range. Lower case lets the tests below handle one form of each letter.
  std::string lower;
  for (char c : word) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  std::string_view bare = lower;
  if (!bare.empty() && (bare[0] == '+' || bare[0] == '-')) bare.remove_prefix(1);
  if (bare == "inf" || bare == "infinity" || bare == "nan") return Quoted(word) + " is not a finite number";

  size_t i = 0;
  // Moves i past the characters that are accepted and returns how many there were.
  const auto take = [&](auto accept) {
    const size_t start = i;
    while (i < bare.size() && accept(bare[i])) ++i;
    return i - start;
  };
  const size_t digits = take(IsDigit);
  size_t fraction = 0;
  const bool point = i < bare.size() && (bare[i] == '.' || bare[i] == ',');
  if (point) {
    ++i;
    fraction = take(IsDigit);
  }
  if (digits + fraction == 0 && !point) return Quoted(word) + " is not a number";
  bool hugeExponent = false;
  if (i < bare.size() && bare[i] == 'e') {
    ++i;
    if (i < bare.size() && (bare[i] == '+' || bare[i] == '-')) ++i;
    // A "$" after the e introduces hexadecimal digits: the exponent in 1e$1F is 31.
    const bool hex = i < bare.size() && bare[i] == '$';
    if (hex) ++i;
    const size_t start = i;
    if (take(hex ? IsHexDigit : IsDigit) == 0) return Quoted(word) + " is not a number";
    // The loop stops once the limit is reached, so a long run of digits cannot overflow. For
    // 1e99999 the value goes 9, 99, 999, 9999 and stops there, which is over the limit.
    long long value = 0;
    for (size_t k = start; k < i && value < kExponentLimit; ++k)
      value = value * (hex ? 16 : 10) + (IsDigit(bare[k]) ? bare[k] - '0' : bare[k] - 'a' + 10);
    hugeExponent = value >= kExponentLimit;
  }
  // Anything left over spoils the word: in "12abc" the scan stops at the a.
  if (i != bare.size()) return Quoted(word) + " is not a number";
  if (hugeExponent) return Quoted(word) + " has an exponent beyond -4999 to 4999";
  // For example 1e400: its exponent is below the limit, but a double ends near 1.8e308.
  return Quoted(word) + " is too large to be a finite number";
}

// The comma becomes a point before parsing, so 1,5 and 1.5 give the same value.
std::optional<double> ReadNumber(std::string_view word) { return ParseReal(CommaToPoint(word)); }

// The first byte that is not UTF-8, as a line and column.
std::optional<MatrixFileError> CheckUtf8(std::string_view text) {
  // Runs over the whole text before any line is read, so the column counts made later can rely on
  // well-formed UTF-8.
  int line = 1, column = 1;
  for (size_t i = 0; i < text.size();) {
    const Utf8Char c = DecodeUtf8Char(text.substr(i));
    if (c.status != Utf8Status::kOk) return MatrixFileError{line, column, "a byte that is not UTF-8 text"};
    if (c.ch == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
    i += c.length;
  }
  return std::nullopt;
}

// A state machine fed with the lines in order, then with End once. While slot_ is 0 it expects the
// first line of a matrix; otherwise it expects the next row of that slot. A matrix enters the
// document only when its last row has been read.
class Reader {
 public:
  // Reads one line (without its line end) at line number `number`; the
  // error when it is refused.
  std::optional<MatrixFileError> Line(std::string_view line, std::string_view content, int number) {
    const Words split = Split(content);
    if (split.words.empty()) {
      // Inside a matrix, blank and comment lines are kept twice: in the text, for copying the
      // block as it stands, and in the comments, which are written out again when the numbers have
      // changed.
      if (slot_ != 0) {
        piece_.text += line;
        piece_.comments += line;
      } else {
        // Neighbouring lines outside matrices share one piece with slot 0; a new piece starts only
        // at the top or after a matrix. Lines after a byte order mark join its piece.
        if (document_.pieces.empty() || document_.pieces.back().slot != 0) document_.pieces.push_back({});
        document_.pieces.back().text += line;
      }
      return std::nullopt;
    }
    const auto error = [&](int column, std::string what) {
      return MatrixFileError{number, column, std::move(what)};
    };
    const std::vector<Word>& words = split.words;

    if (slot_ != 0) {
      const int row = rowsRead_ + 1;
      const std::string which = "row " + std::to_string(row) + " of " + std::string(1, SlotLetter(slot_));
      // A lone letter is no number and looks like the start of the next matrix, so the missing row
      // is reported, not a bad number.
      if (IsSingleLetter(words[0].text))
        return error(words[0].column, std::string(1, SlotLetter(slot_)) + " has " +
                                          Count(matrix_.rows, "row") + ", but row " + std::to_string(row) +
                                          " is missing");
      // Checked before any number is stored, which keeps the column index below within the matrix.
      // The index matrix_.columns is zero-based and so names the first surplus word.
      if (words.size() > matrix_.columns)
        return error(words[matrix_.columns].column,
                     which + " has more than " + Count(matrix_.columns, "number"));
      for (size_t j = 0; j < words.size(); ++j) {
        const std::optional<double> value = ReadNumber(words[j].text);
        if (!value) return error(words[j].column, NotANumber(words[j].text));
        matrix_.at(static_cast<int>(j) + 1, row) = *value;
      }
      // Tested after the parsing, so a bad word is reported ahead of a short row. The position is
      // just past the last word, where the next number was due.
      if (words.size() < matrix_.columns)
        return error(split.end, which + " has " + Count(words.size(), "number") + ", not " +
                                    std::to_string(matrix_.columns));
      piece_.text += line;
      // The last row hands over both the matrix and its piece, so a piece with a slot always has
      // its matrix in the document. WriteMatrixFile depends on that pairing.
      if (++rowsRead_ == matrix_.rows) {
        document_.matrices[slot_ - 1] = matrix_;
        document_.pieces.push_back(std::move(piece_));
        piece_ = {};
        slot_ = 0;
      }
      return std::nullopt;
    }

    const int slot = LetterSlot(words[0].text);
    if (slot == 0) {
      if (IsSingleLetter(words[0].text))
        return error(words[0].column, Quoted(words[0].text) + " is not a matrix letter (A to S)");
      return error(words[0].column,
                   "a matrix starts with a line of its letter (A to S), its rows and its columns");
    }
    const std::string letter(1, SlotLetter(slot));
    // Lines count from 1, so 0 means the letter has not been seen. Since LetterSlot ignores case,
    // "a" after "A" is a repeat.
    if (firstLine_[slot - 1] != 0)
      return error(words[0].column,
                   letter + " is given twice (first on line " + std::to_string(firstLine_[slot - 1]) + ")");
    if (words.size() < 3)
      return error(split.end, letter + (words.size() == 1 ? " needs its rows and its columns after the letter"
                                                          : " needs its columns after its rows"));
    if (words.size() > 3)
      return error(words[3].column, "the line of " + letter + " ends after its rows and its columns");
    uint8_t sizes[2];
    for (int k = 0; k < 2; ++k) {
      const Word& word = words[1 + k];
      const std::string_view what = k == 0 ? "rows" : "columns";
      const std::optional<int32_t> size = ParseInteger(word.text);
      if (!size)
        return error(word.column, "the " + std::string(what) + " of " + letter +
                                      " must be a whole number, not " + Quoted(word.text));
      // The range test comes before the narrowing to uint8_t, where 257 would otherwise turn into
      // 1.
      if (*size < 1 || *size > kMaxOrder)
        return error(word.column, letter + " has " + std::to_string(*size) + " " + std::string(what) +
                                      ": a matrix has 1 to 20 rows and 1 to 20 columns");
      sizes[k] = static_cast<uint8_t>(*size);
    }
    // The reader's state changes only from here on, once the whole line has been accepted. The
    // fresh Matrix keeps elements of the one before from lingering.
    firstLine_[slot - 1] = number;
    slot_ = slot;
    rowsRead_ = 0;
    matrix_ = Matrix{};
    matrix_.rows = sizes[0];
    matrix_.columns = sizes[1];
    piece_ = {.slot = slot, .text = std::string(line), .comments = {}};
    return std::nullopt;
  }

  // The end of the text at (line, column): the error when a matrix is not
  // complete.
  std::optional<MatrixFileError> End(int line, int column) {
    // Being between matrices is the only complete state. With 2 of 3 rows read, the message names
    // row 3.
    if (slot_ == 0) return std::nullopt;
    const std::string letter(1, SlotLetter(slot_));
    return MatrixFileError{line, column,
                           "the file ends before row " + std::to_string(rowsRead_ + 1) + " of " + letter +
                               " (" + letter + " has " + Count(matrix_.rows, "row") + ")"};
  }

  // Lets ReadMatrixFile add the byte order mark and the line end before the first line, and move
  // the document out after the last.
  MatrixDocument& document() { return document_; }

 private:
  MatrixDocument document_;
  std::array<int, kLetteredSlots> firstLine_{};
  int slot_ = 0;  // the matrix whose rows come, or 0
  int rowsRead_ = 0;
  Matrix matrix_;
  MatrixDocument::Piece piece_;
};

// Writes the same form that Reader accepts: letter, rows, columns, then one line for each row. The
// inner loop runs over the columns because at() takes the column first.
void AppendBlock(std::string& out, int slot, const Matrix& m, std::string_view newline) {
  out += SlotLetter(slot);
  out += ' ' + std::to_string(m.rows) + ' ' + std::to_string(m.columns);
  out += newline;
  for (int i = 1; i <= m.rows; ++i) {
    for (int j = 1; j <= m.columns; ++j) {
      if (j > 1) out += ' ';
      out += ShortestText(m.at(j, i));
    }
    out += newline;
  }
}

}  // namespace

#ifdef __cpp_lib_to_chars
// Gives the shortest text that reads back as the same double. That takes at most 24 characters, so
// the buffer is large enough; to_chars writes no terminator, hence the end pointer.
std::string ShortestText(double value) {
  char buffer[32];
  const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}
#else
// A C++ library without the floating-point to_chars (WebAssembly's): the
// same text from printf, the fewest digits that read back as the value, in
// the shorter of the fixed and the scientific form (fixed on a tie).
std::string ShortestText(double value) {
  // Handled first because these texts have no exponent for the code below to find.
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
  char scientific[40];
  int digits = 1;
  // Tries 1 to 16 digits and stops at the first that reads back exactly. 17 digits always identify
  // a double, so they need no trial.
  for (; digits < 17; ++digits) {
    std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, value);
    if (std::strtod(scientific, nullptr) == value) break;
  }
  std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, value);
  // The exponent tells how many decimals the fixed form needs. 1234.5 has 5 digits and exponent 3,
  // so 5 - 1 - 3 = 1 decimal, and "1234.5" beats "1.2345e+03". For 1e22 the count is held at 0,
  // and the scientific form is shorter.
  const int exponent = std::atoi(std::strchr(scientific, 'e') + 1);
  // The largest doubles have 309 digits before the point and the smallest need some 324 after it;
  // both fit.
  char fixed[400];
  std::snprintf(fixed, sizeof fixed, "%.*f", std::max(0, digits - 1 - exponent), value);
  return std::strlen(fixed) <= std::strlen(scientific) ? fixed : scientific;
}
#endif

std::variant<MatrixDocument, MatrixFileError> ReadMatrixFile(std::string_view text) {
  Reader reader;
  if (text.starts_with(kByteOrderMark)) {
    reader.document().pieces.push_back({.slot = 0, .text = std::string(kByteOrderMark), .comments = {}});
    text.remove_prefix(kByteOrderMark.size());
  }
  if (const auto error = CheckUtf8(text)) return *error;
  const size_t firstEnd = text.find('\n');
  // The first line end stands for the whole text, but is used just for lines written anew; copied
  // pieces keep their own. The test for firstEnd > 0 guards the look at the character before it.
  if (firstEnd != std::string_view::npos && firstEnd > 0 && text[firstEnd - 1] == '\r')
    reader.document().newline = "\r\n";

  int number = 0;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    const size_t next = end == std::string_view::npos ? text.size() : end + 1;
    // The line keeps its line end for the pieces, so that joined together they give back the text;
    // the content handed over beside it has none.
    const std::string_view line = text.substr(start, next - start);
    std::string_view content =
        text.substr(start, (end == std::string_view::npos ? text.size() : end) - start);
    if (content.ends_with('\r')) content.remove_suffix(1);
    ++number;
    if (const auto error = reader.Line(line, content, number)) return *error;
    start = next;
  }
  // A last line without its line end ends on it; else on the next one.
  const std::optional<MatrixFileError> error =
      text.empty() || text.ends_with('\n')
          ? reader.End(number + 1, 1)
          : reader.End(number, static_cast<int>(Utf8Length(text.substr(text.rfind('\n') + 1))) + 1);
  if (error) return *error;
  return std::move(reader.document());
}

// Follows the pieces in their order, then adds the remaining occupied slots in letter order. A
// matrix in the document whose slot is not occupied keeps its text.
std::string WriteMatrixFile(const MatrixDocument& read, const MatrixStore& store) {
  const std::string_view newline = read.newline;
  std::string out;
  // Whatever is added after a last line without its line end starts on a
  // line of its own.
  const auto endLine = [&] {
    if (!out.empty() && !out.ends_with('\n')) out += newline;
  };
  std::array<bool, kLetteredSlots> written{};
  bool anyText = false;
  for (const MatrixDocument::Piece& piece : read.pieces) {
    // A byte order mark alone does not count as text, so the heading is still added, after the
    // mark.
    if (piece.text != kByteOrderMark) anyText = true;
    // Raw text is copied when there is no matrix to compare or its bits are unchanged, so a number
    // typed as 1,50 is not rewritten as 1.5. The occupied test must come before the slot is read.
    if (piece.slot == 0 || !store.occupied(piece.slot) ||
        SameBits(store.slot(piece.slot), *read.matrices[piece.slot - 1])) {
      out += piece.text;
    } else {
      endLine();
      AppendBlock(out, piece.slot, store.slot(piece.slot), newline);
      // The rows they stood between have been rewritten, so the comment lines follow the block
      // together.
      out += piece.comments;
    }
    if (piece.slot != 0) written[piece.slot - 1] = true;
  }
  if (!anyText)
    for (std::string_view line : kHeading) out.append(line).append(newline);
  for (int k = 1; k <= kLetteredSlots; ++k) {
    if (!store.occupied(k) || written[k - 1]) continue;
    endLine();
    // A blank line between matrices, and after anything else.
    const std::string blank = std::string(newline) + std::string(newline);
    // Two line ends in a row mean a blank line is already there. None is added at the very start
    // or directly after a byte order mark.
    if (!out.empty() && out != kByteOrderMark && !out.ends_with(blank)) out += newline;
    AppendBlock(out, k, store.slot(k), newline);
  }
  return out;
}

// Slots that the document does not mention keep what they hold, so this adds to a store and does
// not empty it first.
void FillStore(const MatrixDocument& document, MatrixStore& store) {
  for (int k = 1; k <= kLetteredSlots; ++k) {
    if (!document.matrices[k - 1]) continue;
    store.slot(k) = *document.matrices[k - 1];
    store.MarkOccupied(k);
  }
}

}  // namespace zyrak

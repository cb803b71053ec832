/*
 * Reads matrices from text and writes them back while leaving the user's own layout and comments
 * in place. The Reader takes the text line by line and cuts it into pieces, each either one matrix
 * block or the lines between blocks; the outcome is the whole document or a list of mistakes, not
 * both. Writing walks those pieces again, replaces only the blocks whose matrix differs from the
 * store, and appends matrices the text did not have. FillStore carries an accepted document into
 * the store.
 */
#include "linalg/matrix_file.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "input/number_parse.h"
#include "platform/utf8.h"
#include "shell/number_format.h"

namespace zyrak {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Longer words are cut in messages.
constexpr size_t kQuotedCharacters = 24;

// Written only into a file that has no text yet. The lines carry no line end here, because the
// writer adds the one the file uses.
constexpr std::string_view kHeading[] = {
    "# Zyrak matrices. A matrix is a line with its letter (A to S), its rows and",
    "# its columns, then its rows, one line each, the numbers separated by blanks.",
    "# A point or a comma is the decimal mark; \"#\" starts a comment.",
};

// The reader's mistakes; {1}, {2}, ... stand for what each names.
struct MatrixFileTexts {
  std::string_view row, rows, number, numbers;  // counted: "1 row", "2 rows"
  std::string_view notFinite, exponentTooLarge, tooLarge, notANumber, notUtf8, endsBeforeRow, extraRows,
      notAMatrixLine, notALetter, givenTwice, joinedSize, needsRowsAndColumns, needsColumns, rowsNotWhole,
      columnsNotWhole, rowsOutOfRange, columnsOutOfRange, lineGoesOn, rowMissing, rowLength;
};

// A placeholder number means the same in both languages, since one Format call serves either; a
// translation may reorder the placeholders but not renumber them.
constexpr MatrixFileTexts kMatrixFileTexts[2] = {
    {.row = "row",
     .rows = "rows",
     .number = "number",
     .numbers = "numbers",
     .notFinite = "{1} is not a finite number",
     .exponentTooLarge = "{1} has an exponent beyond -{2} to {2}",
     .tooLarge = "{1} is too large to be a finite number",
     .notANumber = "{1} is not a number",
     .notUtf8 = "a byte that is not UTF-8 text",
     .endsBeforeRow = "the file ends before row {2} of {1} ({1} has {3})",
     .extraRows = "{1} has {2}, not {3} (its line says `{1} {4} {5}`)",
     .notAMatrixLine = "a matrix starts with a line of its letter (A to S), its rows and its columns",
     .notALetter = "{1} is not a matrix letter (A to S)",
     .givenTwice = "{1} is given twice (first on line {2})",
     .joinedSize = "{2} is not a size: write the size as `{1} {3} {4}`",
     .needsRowsAndColumns = "{1} needs its rows and its columns after the letter",
     .needsColumns = "{1} needs its columns after its rows",
     .rowsNotWhole = "the rows of {1} must be a whole number, not {2}",
     .columnsNotWhole = "the columns of {1} must be a whole number, not {2}",
     .rowsOutOfRange = "{1} has {2} rows: a matrix has 1 to 20 rows and 1 to 20 columns",
     .columnsOutOfRange = "{1} has {2} columns: a matrix has 1 to 20 rows and 1 to 20 columns",
     .lineGoesOn = "the line of {1} ends after its rows and its columns",
     .rowMissing = "{1} has {2}, but row {3} is missing",
     .rowLength = "a row of {1} needs {2}, this one has {3}"},
    {.row = "række",
     .rows = "rækker",
     .number = "tal",
     .numbers = "tal",
     .notFinite = "{1} er ikke et endeligt tal",
     .exponentTooLarge = "{1} har en eksponent uden for -{2} til {2}",
     .tooLarge = "{1} er for stort til at være et endeligt tal",
     .notANumber = "{1} er ikke et tal",
     .notUtf8 = "en byte, der ikke er UTF-8-tekst",
     .endsBeforeRow = "filen slutter før række {2} af {1} ({1} har {3})",
     .extraRows = "{1} har {2}, ikke {3} (dens linje siger `{1} {4} {5}`)",
     .notAMatrixLine =
         "en matrix begynder med en linje med dens bogstav (A til S), dens rækker og dens søjler",
     .notALetter = "{1} er ikke et matrixbogstav (A til S)",
     .givenTwice = "{1} er angivet to gange (første gang i linje {2})",
     .joinedSize = "{2} er ikke en størrelse: skriv størrelsen som `{1} {3} {4}`",
     .needsRowsAndColumns = "{1} skal have sine rækker og søjler efter bogstavet",
     .needsColumns = "{1} skal have sine søjler efter rækkerne",
     .rowsNotWhole = "antallet af rækker i {1} skal være et helt tal, ikke {2}",
     .columnsNotWhole = "antallet af søjler i {1} skal være et helt tal, ikke {2}",
     .rowsOutOfRange = "{1} har {2} rækker: en matrix har 1 til 20 rækker og 1 til 20 søjler",
     .columnsOutOfRange = "{1} har {2} søjler: en matrix har 1 til 20 rækker og 1 til 20 søjler",
     .lineGoesOn = "linjen med {1} slutter efter dens rækker og søjler",
     .rowMissing = "{1} har {2}, men række {3} mangler",
     .rowLength = "en række i {1} skal have {2}, denne har {3}"},
};

// The pattern with {1}, {2}, ... replaced by the arguments.
std::string Format(std::string_view pattern, std::initializer_list<std::string> arguments) {
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    // Anything that is not a placeholder gives 9 or some other index beyond the arguments, and the
    // character is then copied as it stands. "{1} has {2}" with "A" and "2 rows" gives "A has 2
    // rows".
    const size_t k =
        i + 2 < pattern.size() && pattern[i] == '{' && pattern[i + 2] == '}' ? pattern[i + 1] - '1' : 9;
    if (k < arguments.size()) {
      out += arguments.begin()[k];
      // With the loop's own step this passes the three characters of the placeholder. Inserted
      // text is not scanned again, so a quoted word that contains "{2}" comes out unchanged.
      i += 2;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

// `text` is a view into the line, so a Word must not outlive the text being read. `column` counts
// characters from 1.
struct Word {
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

// "A 2 3 # x" gives words at columns 1, 3 and 5 and end 6: neither trailing blanks nor the comment
// move `end`, so it marks where a missing word would have stood.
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
      // UTF-8 continuation bytes (10xxxxxx) do not advance the column, so "2×2" takes three
      // columns although it is four bytes long.
      if ((static_cast<unsigned char>(content[i]) & 0xC0) != 0x80) ++column;
      ++i;
    }
    result.words.push_back({content.substr(start, i - start), startColumn});
    result.end = column;
  }
  return result;
}

// "1 row", "2 rows".
std::string Count(size_t n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

std::string Quoted(std::string_view word) {
  std::string quoted(1, '\'');
  quoted += VisibleText(word, kQuotedCharacters);
  quoted += '\'';
  return quoted;
}

// A matrix letter, either case; 0 for anything else.
int LetterSlot(std::string_view word) {
  if (word.size() != 1) return 0;
  char c = word[0];
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return SlotOfLetter(static_cast<uint8_t>(c));
}

// Wider than LetterSlot: T to Z pass here although they have no slot, so such a line is refused as
// a wrong letter and not taken for a row or a stray line.
bool IsSingleLetter(std::string_view word) {
  return word.size() == 1 && ((word[0] >= 'A' && word[0] <= 'Z') || (word[0] >= 'a' && word[0] <= 'z'));
}

bool IsDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A size written as one word, "2x2", "2X2", "2*2" or "2×2": its rows and
// its columns.
std::optional<std::pair<std::string_view, std::string_view>> JoinedSize(std::string_view word) {
  for (std::string_view mark : {"x", "X", "*", "\u00d7"}) {
    const size_t at = word.find(mark);
    if (at == std::string_view::npos) continue;
    // The mark's own size is skipped because "×" takes more than one byte. A missing side, as in
    // "2x", leaves an empty part, which IsDigits refuses.
    const std::string_view rows = word.substr(0, at), columns = word.substr(at + mark.size());
    if (IsDigits(rows) && IsDigits(columns)) return std::pair{rows, columns};
  }
  return std::nullopt;
}

// A caller that only asks whether a word is a number leaves `why` out.
std::optional<double> ReadNumber(std::string_view word, RealRefusal* why = nullptr) {
  return ParseReal(CommaToPoint(word), why);
}

// Why a word is no number that a matrix can hold.
std::string NotANumber(std::string_view word, RealRefusal why, const MatrixFileTexts& t) {
  switch (why) {
    case RealRefusal::kNotFinite:
      return Format(t.notFinite, {Quoted(word)});
    case RealRefusal::kExponentTooLarge:
      return Format(t.exponentTooLarge, {Quoted(word), std::to_string(kRealExponentLimit)});
    case RealRefusal::kTooLarge:
      return Format(t.tooLarge, {Quoted(word)});
    case RealRefusal::kNotANumber:
      break;
  }
  return Format(t.notANumber, {Quoted(word)});
}

// The column of the first character of a line that is not UTF-8.
std::optional<int> FirstNotUtf8(std::string_view line) {
  // Three good characters and then a bad byte give column 4. The step is the decoded length, while
  // the column goes up by one per character.
  int column = 1;
  for (size_t i = 0; i < line.size(); ++column) {
    const Utf8Char c = DecodeUtf8Char(line.substr(i));
    if (c.status != Utf8Status::kOk) return column;
    i += c.length;
  }
  return std::nullopt;
}

// The line end a text uses: the one of its first line.
std::string NewlineOf(std::string_view text) {
  // Only the first line end decides, even if later lines differ; a text without one gets "\n".
  const size_t firstEnd = text.find('\n');
  return firstEnd != std::string_view::npos && firstEnd > 0 && text[firstEnd - 1] == '\r' ? "\r\n" : "\n";
}

// A state machine fed one line at a time, in order. While slot_ is not 0 the rows of that matrix
// are due; otherwise the line lies between matrices, where last_, extra_ and skipping_ decide
// whether it is a surplus row, a new mistake or part of one already reported. After the last line
// come End, unless the reader stopped early, and then Mistakes, which moves the list out and so is
// called once.
class Reader {
 public:
  explicit Reader(const MatrixFileTexts& texts) : t_(texts) {}

  // One line, `line` with its line end and `content` without it, at line
  // number `number`.
  void Line(std::string_view line, std::string_view content, int number) {
    const Words split = Split(content);
    if (split.words.empty()) {
      if (slot_ != 0) {
        // A blank or comment line inside a matrix is no row. It is stored twice: in the block's
        // text, and on its own so that it survives when the block is rewritten with new numbers.
        piece_.text += line;
        piece_.comments += line;
      } else {
        Keep(line);
      }
    } else if (slot_ != 0) {
      MatrixRow(line, split, number);
    } else {
      BetweenMatrices(line, split, number);
    }
  }

  // A line with a byte that is not UTF-8 at `column`: refused as a whole,
  // and taken as a row where a row was due.
  void NotUtf8(std::string_view line, int number, int column) {
    Refuse(number, column, std::string(t_.notUtf8));
    if (slot_ == 0) return Keep(line);
    piece_.text += line;
    // Counting the bad line as a row keeps the following ones in step; otherwise one bad byte
    // would also bring a false report of a missing row.
    if (++rowsRead_ == matrix_.rows) EndMatrix();
  }

  // The end of the text at (line, column): a matrix must be complete.
  void End(int line, int column) {
    ReportExtraRows();
    if (slot_ == 0) return;
    const std::string letter(1, SlotLetter(slot_));
    // "A 3 2" followed by a single row gives "the file ends before row 2 of A (A has 3 rows)".
    Refuse(line, column,
           Format(t_.endsBeforeRow,
                  {letter, std::to_string(rowsRead_ + 1), Count(matrix_.rows, t_.row, t_.rows)}));
  }

  bool Full() const { return mistakes_.size() >= kMatrixFileMistakes; }
  MatrixDocument& document() { return document_; }

  // The mistakes in the order of the text.
  std::vector<MatrixFileError> Mistakes() {
    // Needed when the reader stopped early and End was not called; after End there is nothing
    // pending and this does nothing.
    ReportExtraRows();
    // Surplus rows are reported only when they end, later than their line number suggests, so the
    // list has to be sorted.
    std::stable_sort(mistakes_.begin(), mistakes_.end(),
                     [](const MatrixFileError& a, const MatrixFileError& b) {
                       return std::pair(a.line, a.column) < std::pair(b.line, b.column);
                     });
    // One line can add several mistakes, and Full is asked only between lines, so the list may
    // have run past the limit.
    if (mistakes_.size() > kMatrixFileMistakes) mistakes_.resize(kMatrixFileMistakes);
    return std::move(mistakes_);
  }

 private:
  // Rows after the last matrix, with no line of a letter before them: said
  // once, at the first of them, when they end.
  struct ExtraRows {
    int line = 0, column = 0, count = 0;
  };

  void Refuse(int line, int column, std::string what) {
    mistakes_.push_back({line, column, std::move(what)});
  }

  // A line between matrices.
  void Keep(std::string_view line) {
    // Neighbouring lines share one piece; a new one starts only at the beginning or after a
    // matrix.
    if (document_.pieces.empty() || document_.pieces.back().slot != 0) document_.pieces.push_back({});
    document_.pieces.back().text += line;
  }

  void ReportExtraRows() {
    // "A 2 3" followed by four rows gives count 2 and "A has 2 rows, not 4 (its line says `A 2
    // 3`)". The text is built from last_, so this must run before last_ is cleared.
    if (extra_.count == 0) return;
    const std::string letter(1, SlotLetter(last_.slot));
    Refuse(extra_.line, extra_.column,
           Format(t_.extraRows,
                  {letter, Count(last_.rows, t_.row, t_.rows), std::to_string(last_.rows + extra_.count),
                   std::to_string(last_.rows), std::to_string(last_.columns)}));
    extra_ = {};
  }

  // A line that is not blank while no matrix's rows are due: a matrix's
  // letter line, or a mistake.
  void BetweenMatrices(std::string_view line, const Words& split, int number) {
    const std::vector<Word>& words = split.words;
    const int slot = LetterSlot(words[0].text);
    if (slot == 0 && !IsSingleLetter(words[0].text)) {
      Keep(line);
      // One report covers a whole run of unreadable lines; a letter line ends the run.
      if (skipping_) return;
      // A line that starts with a number right after a complete matrix is most likely a row too
      // many. Blank and comment lines in between do not change that, since they leave last_ alone.
      if (last_.slot != 0 && ReadNumber(words[0].text)) {
        // The first surplus row fixes the place of the report; later ones only raise the count.
        if (extra_.count++ == 0) extra_ = {number, words[0].column, 1};
        return;
      }
      ReportExtraRows();
      Refuse(number, words[0].column, std::string(t_.notAMatrixLine));
      skipping_ = true;
      return;
    }
    ReportExtraRows();
    last_ = {};
    // Until the next letter line, the lines are a refused matrix's rows.
    skipping_ = true;
    if (slot == 0) {
      Refuse(number, words[0].column, Format(t_.notALetter, {Quoted(words[0].text)}));
      return Keep(line);
    }
    const std::string letter(1, SlotLetter(slot));
    // Line numbers start at 1, so 0 means the letter has not been seen. A letter line counts as
    // seen even if its size is then refused.
    const bool twice = firstLine_[slot - 1] != 0;
    if (twice)
      Refuse(number, words[0].column, Format(t_.givenTwice, {letter, std::to_string(firstLine_[slot - 1])}));
    else
      firstLine_[slot - 1] = number;
    if (words.size() < 3) {
      // Catches "A 2x2", so that the message can show the size as it should be written.
      const auto joined = words.size() == 2 ? JoinedSize(words[1].text) : std::nullopt;
      if (joined)
        Refuse(number, words[1].column,
               Format(t_.joinedSize, {letter, Quoted(words[1].text), std::string(joined->first),
                                      std::string(joined->second)}));
      else
        Refuse(number, split.end,
               Format(words.size() == 1 ? t_.needsRowsAndColumns : t_.needsColumns, {letter}));
      return Keep(line);
    }
    uint8_t sizes[2];
    bool sized = true;
    // Both sizes are checked even if the first is refused, so one reading reports both. `sizes` is
    // used only when both were set.
    for (int k = 0; k < 2; ++k) {
      const Word& word = words[1 + k];
      const std::optional<int32_t> size = ParseInteger(word.text);
      if (!size) {
        Refuse(number, word.column,
               Format(k == 0 ? t_.rowsNotWhole : t_.columnsNotWhole, {letter, Quoted(word.text)}));
        sized = false;
      } else if (*size < 1 || *size > kMaxOrder) {
        Refuse(number, word.column,
               Format(k == 0 ? t_.rowsOutOfRange : t_.columnsOutOfRange, {letter, std::to_string(*size)}));
        sized = false;
      } else {
        sizes[k] = static_cast<uint8_t>(*size);
      }
    }
    // Surplus words are a mistake, but the size is known, so the rows below are still read and
    // checked.
    if (words.size() > 3) Refuse(number, words[3].column, Format(t_.lineGoesOn, {letter}));
    if (!sized) return Keep(line);
    skipping_ = false;
    slot_ = slot;
    // A matrix whose letter was given before is still read, so that mistakes in its rows are
    // found, but EndMatrix does not store it.
    kept_ = !twice;
    rowsRead_ = 0;
    matrix_ = Matrix{};
    matrix_.rows = sizes[0];
    matrix_.columns = sizes[1];
    piece_ = {.slot = slot, .text = std::string(line), .comments = {}};
  }

  // A line that is not blank while a row of the matrix in slot_ is due.
  void MatrixRow(std::string_view line, const Words& split, int number) {
    const std::vector<Word>& words = split.words;
    const std::string letter(1, SlotLetter(slot_));
    // A letter where a row is due means the matrix was cut short. It is dropped, and the same line
    // is read again as the start of the next matrix.
    if (IsSingleLetter(words[0].text)) {
      Refuse(number, words[0].column,
             Format(t_.rowMissing,
                    {letter, Count(matrix_.rows, t_.row, t_.rows), std::to_string(rowsRead_ + 1)}));
      slot_ = 0;
      return BetweenMatrices(line, split, number);
    }
    const int row = ++rowsRead_;
    // Stops at the declared columns, so a line that is too long cannot write beyond the matrix's
    // size. A word that is no number is reported and the rest of the row is still checked.
    for (size_t j = 0; j < std::min<size_t>(words.size(), matrix_.columns); ++j) {
      RealRefusal why{};
      const std::optional<double> value = ReadNumber(words[j].text, &why);
      if (value)
        matrix_.at(static_cast<int>(j) + 1, row) = *value;
      else
        Refuse(number, words[j].column, NotANumber(words[j].text, why, t_));
    }
    // With 3 columns, a row of 4 numbers is marked at the fourth, and a row of 2 just after its
    // last one.
    if (words.size() != matrix_.columns)
      Refuse(number, words.size() > matrix_.columns ? words[matrix_.columns].column : split.end,
             Format(t_.rowLength,
                    {letter, Count(matrix_.columns, t_.number, t_.numbers), std::to_string(words.size())}));
    piece_.text += line;
    if (rowsRead_ == matrix_.rows) EndMatrix();
  }

  void EndMatrix() {
    if (kept_) document_.matrices[slot_ - 1] = matrix_;
    document_.pieces.push_back(std::move(piece_));
    piece_ = {};
    // Remembered so that rows following a complete matrix can be reported against it; this has to
    // come before slot_ is cleared.
    last_ = {slot_, matrix_.rows, matrix_.columns};
    slot_ = 0;
  }

  const MatrixFileTexts& t_;
  MatrixDocument document_;
  std::vector<MatrixFileError> mistakes_;
  std::array<int, kLetteredSlots> firstLine_{};
  // The matrix whose rows come (slot 0: none), and whether it goes into the
  // document (not when its letter was given before).
  int slot_ = 0;
  bool kept_ = true;
  int rowsRead_ = 0;
  Matrix matrix_;
  MatrixDocument::Piece piece_;
  // Between matrices: the last one, while no other line came after it.
  struct {
    int slot = 0, rows = 0, columns = 0;
  } last_;
  ExtraRows extra_;
  bool skipping_ = false;  // the rows of a refused letter line are passed over
};

// Writes the form the Reader expects: a line such as "A 2 3", then one line per row. at() takes
// the column first, hence at(j, i) inside the loop over rows.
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

// Builds a document piece by piece as a reader of its text would cut it.
class Writer {
 public:
  // Lines between matrices.
  void Between(std::string_view text) {
    if (text.empty()) return;
    // The same joining rule as the Reader's Keep, so the finished document has the pieces that
    // reading its text would give.
    if (document_.pieces.empty() || document_.pieces.back().slot != 0) document_.pieces.push_back({});
    Append(text);
  }
  void Matrix(int slot, std::string text, std::string comments, const zyrak::Matrix& matrix) {
    // The piece starts without text because Append adds to the last piece and to the running text
    // together.
    document_.pieces.push_back({.slot = slot, .text = {}, .comments = std::move(comments)});
    Append(text);
    document_.matrices[slot - 1] = matrix;
  }
  // Whatever is added after a last line without its line end starts on a
  // line of its own.
  void EndLine(std::string_view newline) {
    if (!text_.empty() && !text_.ends_with('\n')) Append(newline);
  }
  const std::string& text() const { return text_; }
  MatrixDocument Done() {
    // Taken from the finished text, since a document that began empty has only now got its line
    // ends.
    document_.newline = NewlineOf(text_);
    return std::move(document_);
  }

 private:
  void Append(std::string_view text) {
    document_.pieces.back().text += text;
    text_ += text;
  }
  MatrixDocument document_;
  std::string text_;
};

}  // namespace

std::string MatrixDocument::Text() const {
  std::string text;
  // Each line read went into exactly one piece with its line end, so plain joining gives the text
  // back without separators.
  for (const Piece& piece : pieces) text += piece.text;
  return text;
}

std::variant<MatrixDocument, std::vector<MatrixFileError>> ReadMatrixFile(std::string_view text,
                                                                          Language language) {
  Reader reader(kMatrixFileTexts[language == Language::English ? 0 : 1]);
  if (text.starts_with(kByteOrderMark)) {
    reader.document().pieces.push_back({.slot = 0, .text = std::string(kByteOrderMark), .comments = {}});
    text.remove_prefix(kByteOrderMark.size());
  }
  reader.document().newline = NewlineOf(text);

  int number = 0;
  size_t start = 0;
  while (start < text.size() && !reader.Full()) {
    const size_t end = text.find('\n', start);
    const size_t next = end == std::string_view::npos ? text.size() : end + 1;
    const std::string_view line = text.substr(start, next - start);
    std::string_view content =
        text.substr(start, (end == std::string_view::npos ? text.size() : end) - start);
    // Only the carriage return of the line end goes; `line` still holds it, so the stored text is
    // unchanged.
    if (content.ends_with('\r')) content.remove_suffix(1);
    ++number;
    // The whole line is tested, comment included, before it is split, because the column count in
    // Split relies on valid UTF-8.
    if (const std::optional<int> column = FirstNotUtf8(line))
      reader.NotUtf8(line, number, *column);
    else
      reader.Line(line, content, number);
    start = next;
  }
  // A last line without its line end ends on it; else on the next one. A
  // reader that stopped early did not reach the end.
  if (!reader.Full()) {
    if (text.empty() || text.ends_with('\n'))
      reader.End(number + 1, 1);
    else
      reader.End(number, static_cast<int>(Utf8Length(text.substr(text.rfind('\n') + 1))) + 1);
  }
  std::vector<MatrixFileError> mistakes = reader.Mistakes();
  // A single mistake discards the whole document, so no caller gets a partly read one.
  if (!mistakes.empty()) return mistakes;
  return std::move(reader.document());
}

MatrixDocument WriteMatrixFile(const MatrixDocument& read, const MatrixStore& store) {
  const std::string_view newline = read.newline;
  Writer out;
  std::array<bool, kLetteredSlots> written{};
  bool anyText = false;
  for (const MatrixDocument::Piece& piece : read.pieces) {
    if (piece.text != kByteOrderMark) anyText = true;
    if (piece.slot == 0) {
      // A block keeps its text to the letter when its matrix is unchanged, and also when its slot
      // is empty in the store: an empty slot does not delete a matrix from the file. The
      // dereference relies on every matrix piece having its matrix, which holds for a document
      // read without mistakes.
      out.Between(piece.text);
    } else if (!store.occupied(piece.slot) ||
               SameBits(store.slot(piece.slot), *read.matrices[piece.slot - 1])) {
      out.Matrix(piece.slot, piece.text, piece.comments, *read.matrices[piece.slot - 1]);
    } else {
      out.EndLine(newline);
      std::string block;
      AppendBlock(block, piece.slot, store.slot(piece.slot), newline);
      out.Matrix(piece.slot, std::move(block), {}, store.slot(piece.slot));
      // Its comment lines stay below it, now between matrices.
      out.Between(piece.comments);
    }
    // Marks the letter as dealt with, so the loop below adds only matrices the file did not have.
    if (piece.slot != 0) written[piece.slot - 1] = true;
  }
  // True for an empty file and for one that holds just the byte order mark.
  if (!anyText)
    for (std::string_view line : kHeading) out.Between(std::string(line).append(newline));
  // New matrices follow in slot order. Slots beyond the lettered ones are not written, as the
  // format names a matrix by its letter.
  for (int k = 1; k <= kLetteredSlots; ++k) {
    if (!store.occupied(k) || written[k - 1]) continue;
    out.EndLine(newline);
    // A blank line between matrices, and after anything else.
    const std::string blank = std::string(newline) + std::string(newline);
    // EndLine has already closed the last line, so one more line end makes the blank line.
    if (!out.text().empty() && out.text() != kByteOrderMark && !out.text().ends_with(blank))
      out.Between(newline);
    std::string block;
    AppendBlock(block, k, store.slot(k), newline);
    out.Matrix(k, std::move(block), {}, store.slot(k));
  }
  return out.Done();
}

void FillStore(const MatrixDocument& document, MatrixStore& store) {
  for (int k = 1; k <= kLetteredSlots; ++k) {
    // A slot the document does not give keeps its matrix: filling adds and overwrites but does not
    // clear.
    if (!document.matrices[k - 1]) continue;
    store.slot(k) = *document.matrices[k - 1];
    store.MarkOccupied(k);
  }
}

// 1 << 20 is 1048576 bytes, the 1 MB of both messages; a changed limit stops the build here until
// they are changed too.
static_assert(kMatrixFileLimit == 1 << 20, "the texts name the limit");
std::string_view MatrixFileTooLarge(Language language) {
  return language == Language::Danish ? "for stor til en matrixfil (over 1 MB)"
                                      : "too large for a matrix file (more than 1 MB)";
}

}  // namespace zyrak

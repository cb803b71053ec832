// The text file the matrix store can live in: UTF-8, "#" starts a comment,
// and a matrix is a line with its letter, its rows and its columns, then its
// rows, one line each, numbers separated by blanks:
//
//   # Exercise 1
//   A 2 3
//   1 2 3
//   4 5,5 -6e-2
//
// A rewrite keeps the comments, the blank lines and the matrices that did not
// change as they were written; a changed matrix is written anew where it was,
// a new one at the end.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "linalg/matrix_store.h"
#include "shell/program.h"

namespace zyrak {

// A matrix file is at most this long: 19 matrices of 20 x 20, every number
// written to its last digit ("-1.2345678901234567e-308"), fit in a fifth.
inline constexpr size_t kMatrixFileLimit = size_t{1} << 20;

// What a refusal says of a file over the limit ("too large for a matrix file
// (more than 1 MB)"), in the language given.
std::string_view MatrixFileTooLarge(Language language);

// A reader names at most this many mistakes of one file.
inline constexpr size_t kMatrixFileMistakes = 20;

// Where and why a file was refused; line and column count from 1, columns in
// characters. What is quoted from the file shows its control characters
// and the bytes that are not UTF-8 visibly (^[, \x9b).
struct MatrixFileError {
  int line = 0;
  int column = 0;
  std::string what;
};

// A file as read or written.
struct MatrixDocument {
  // Consecutive lines of the file: either comments and blank lines (slot 0),
  // or the lines from a matrix's letter to its last row (slot 1..19), with
  // the comment lines among them.
  struct Piece {
    int slot = 0;
    std::string text;      // exactly as read, line ends included
    std::string comments;  // a matrix's own comment lines, kept when it is rewritten
    bool operator==(const Piece&) const = default;
  };
  std::vector<Piece> pieces;
  std::array<std::optional<Matrix>, kLetteredSlots> matrices;  // slot k at k - 1
  std::string newline = "\n";                                  // "\r\n" when the file used it

  // The file's text: its pieces one after the other.
  std::string Text() const;
};

// The document of a text, or its mistakes in the order of the text (at most
// kMatrixFileMistakes), said in `language`.
std::variant<MatrixDocument, std::vector<MatrixFileError>> ReadMatrixFile(
    std::string_view text, Language language = Language::English);

// The document for `store`, laid out as `read` was: the one that reading its
// Text() gives. A store with no file before gets a heading that explains the
// layout.
MatrixDocument WriteMatrixFile(const MatrixDocument& read, const MatrixStore& store);

// Puts the matrices of the document into the store's lettered slots.
void FillStore(const MatrixDocument& document, MatrixStore& store);

}  // namespace zyrak

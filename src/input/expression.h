// The arithmetic behind the F2 calculator: numbers and + - * / with the usual
// precedence, evaluated from the text alone (no console), so that it can be
// tested with tables and fuzzed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zyrak {

// The editor takes at most this many characters.
inline constexpr size_t kMaxExpressionLength = 66;

// The characters the editor lets the user type: digits and * + , - . /
bool IsExpressionCharacter(uint8_t ch);

enum class ExpressionErrorKind : uint8_t {
  NumberExpected = 1,
  OperatorExpected = 2,
  NotANumber = 3,
  DivisionByZero = 4,  // also 0/0
  Overflow = 5,        // an intermediate result beyond the range of a double
};

struct ExpressionError {
  ExpressionErrorKind kind;
  // Characters in front of the token where the error was found (the text's
  // length for the end of the text): where the editor puts the cursor back.
  int position;
  friend bool operator==(const ExpressionError&, const ExpressionError&) = default;
};

struct ExpressionResult {
  double value = 0;                      // meaningful only without an error
  std::optional<ExpressionError> error;  // the last error found
};

// Evaluates a text of expression characters with points as decimal marks
// (the calculator runs CommaToPoint first). The whole text is always read:
// the error returned is the last one found, and a trailing + or - is ignored.
// Any other character is taken as an operator that is neither * nor /.
ExpressionResult EvaluateExpression(std::string_view text);

}  // namespace zyrak

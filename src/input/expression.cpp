#include "input/expression.h"

#include <cmath>
#include <string>

#include "input/number_parse.h"
#include "shell/extended.h"

namespace zyrak {

bool IsExpressionCharacter(uint8_t ch) {
  return (ch >= '0' && ch <= '9') || ch == '*' || ch == '+' || ch == ',' || ch == '-' || ch == '.' ||
         ch == '/';
}

namespace {

enum class TokenKind { Number, Operator, Sign, End };

constexpr int kNoChar = -1;  // the current character once the text is used up

bool IsNumberChar(int ch) { return (ch >= '0' && ch <= '9') || ch == '.'; }

// A one-pass reader over the text, 1-based like the calculator's positions:
// p is the read position, ch the character read last.
class Evaluator {
 public:
  explicit Evaluator(std::string_view text) : s_(text), n_(static_cast<int>(text.size())) {}

  ExpressionResult Run() {
    p_ = 1;
    kind_ = TokenKind::Operator;
    text_ = "+";
    const double value = ParseExpression();
    if (error_) return {0, error_};
    return {value, std::nullopt};
  }

 private:
  void NextChar() {
    ch_ = p_ <= n_ ? static_cast<uint8_t>(s_[p_ - 1]) : kNoChar;
    ++p_;
  }

  void NextToken() {
    start_ = p_;
    previousKind_ = kind_;
    if (p_ > n_ + 1) {
      kind_ = TokenKind::End;  // the text stays that of the token before
      return;
    }
    text_.clear();
    if (IsNumberChar(ch_)) {
      kind_ = TokenKind::Number;
      while (IsNumberChar(ch_)) {
        text_ += static_cast<char>(ch_);
        NextChar();
      }
      return;
    }
    kind_ = (ch_ == '+' || ch_ == '-') && previousKind_ == TokenKind::Operator ? TokenKind::Sign
                                                                               : TokenKind::Operator;
    if (ch_ != kNoChar) text_ += static_cast<char>(ch_);
    NextChar();
  }

  char FirstChar() const { return text_.empty() ? '\0' : text_[0]; }

  // Characters in front of the current token.
  int Position() const { return kind_ == TokenKind::End ? n_ : start_ - 2; }

  // A fault in the text itself: from here on, products and quotients are no
  // longer computed.
  void ReportSyntax(ExpressionErrorKind kind) {
    error_ = ExpressionError{kind, Position()};
    syntaxError_ = true;
  }

  // A result out of reach (division by zero, overflow) is reported at its
  // operator; the operand it would have replaced is kept, so the rest of the
  // text is read with finite values and a later error can still win.
  void ReportArithmetic(ExpressionErrorKind kind, int position) { error_ = ExpressionError{kind, position}; }

  // The operation is done in extended precision and its result stored as a
  // double; a result beyond a double's range leaves `into` as it was.
  void Store(Extended result, int position, double& into) {
    const double stored = static_cast<double>(result);
    if (isfinite(stored)) {
      into = stored;
    } else {
      ReportArithmetic(ExpressionErrorKind::Overflow, position);
    }
  }

  double ParseExpression() {
    double result = 0;
    NextChar();
    NextToken();
    char op = '+';
    int opPosition = 0;
    while (kind_ != TokenKind::End) {
      const double term = ParseTerm();
      const Extended lr = result, lt = term;
      Store(op == '+' ? lr + lt : lr - lt, opPosition, result);
      op = FirstChar();
      opPosition = Position();
      NextToken();
    }
    return result;
  }

  double ParseTerm() {
    double v = ParseFactor();
    NextToken();
    if (kind_ == TokenKind::End) return v;
    if (kind_ != TokenKind::Operator) {
      ReportSyntax(ExpressionErrorKind::OperatorExpected);
      return v;
    }
    while (FirstChar() == '*' || FirstChar() == '/') {
      const char op = FirstChar();
      const int opPosition = Position();
      NextToken();
      const double y = ParseFactor();
      if (syntaxError_) return v;
      const Extended lv = v, ly = y;
      if (op == '*') {
        Store(lv * ly, opPosition, v);
      } else if (y == 0) {
        ReportArithmetic(ExpressionErrorKind::DivisionByZero, opPosition);
      } else {
        Store(lv / ly, opPosition, v);
      }
      NextToken();
    }
    return v;
  }

  // Leaves the current token on the number.
  double ParseFactor() {
    bool negate = false;
    if (kind_ == TokenKind::Sign) {
      negate = FirstChar() == '-';
      NextToken();
    }
    if (kind_ != TokenKind::Number) {
      ReportSyntax(ExpressionErrorKind::NumberExpected);
      return 0;
    }
    const std::optional<double> value = ParseReal(text_);
    if (!value) {
      ReportSyntax(ExpressionErrorKind::NotANumber);
      return 0;
    }
    return negate ? -*value : *value;
  }

  std::string_view s_;
  int n_;
  int p_ = 1;
  int ch_ = kNoChar;
  TokenKind kind_ = TokenKind::Operator;
  TokenKind previousKind_ = TokenKind::Operator;
  std::string text_;
  int start_ = 1;
  std::optional<ExpressionError> error_;
  bool syntaxError_ = false;
};

}  // namespace

ExpressionResult EvaluateExpression(std::string_view text) { return Evaluator(text).Run(); }

}  // namespace zyrak

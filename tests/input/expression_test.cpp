#include "input/expression.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace zyrak {
namespace {

using Kind = ExpressionErrorKind;
using Expected = std::variant<double, ExpressionError>;

struct Case {
  std::string text;
  Expected expected;
};

const std::string k1e200 = "1" + std::string(200, '0');
const std::string k17e307 = "17" + std::string(307, '0');  // 1.7E308, just inside a double

const Case kCases[] = {
    // Precedence and order.
    {"112+6*9-90210/42", 166.0 - static_cast<double>(90210.0L / 42.0L)},
    {"2+3*4", 14.0},
    {"10-4-3", 3.0},
    {"100/10/5", 2.0},
    {"8/2*4", 16.0},
    {"2*3+4*5", 26.0},
    // Signs: at the start and right after an operator.
    {"2*-3", -6.0},
    {"-5+3", -2.0},
    {"+5", 5.0},
    {"5--3", 8.0},
    {"5+-3", 2.0},
    {"2/-4", -0.5},
    // Numbers as the number fields read them.
    {".", 0.0},
    {".5", 0.5},
    {"5.", 5.0},
    {"3.5*2", 7.0},
    // A trailing + or - is ignored.
    {"5+", 5.0},
    {"5-", 5.0},
    // Errors: the position is the number of characters in front of the token.
    {"5*", ExpressionError{Kind::NumberExpected, 2}},   // at the end: after the *
    {"5+*", ExpressionError{Kind::NumberExpected, 2}},  // at the *
    {"1.2.3", ExpressionError{Kind::NotANumber, 0}},
    {"1..", ExpressionError{Kind::NotANumber, 0}},
    {"5*1.2.3", ExpressionError{Kind::NotANumber, 2}},
    {"*5", ExpressionError{Kind::OperatorExpected, 1}},  // the later error replaces "Number expected" at 0
    {"--5", ExpressionError{Kind::OperatorExpected, 2}},
    // After an error the text is still read to the end and the last error wins,
    // even where it makes little sense.
    {"1.2.3*4*5", ExpressionError{Kind::OperatorExpected, 8}},
    // Division by zero: at the "/", and it does not stop the reading.
    {"1/0", ExpressionError{Kind::DivisionByZero, 1}},
    {"0/0", ExpressionError{Kind::DivisionByZero, 1}},
    {"5/-0", ExpressionError{Kind::DivisionByZero, 1}},
    {"2+3/0*4", ExpressionError{Kind::DivisionByZero, 3}},
    {"1/0*5*2", ExpressionError{Kind::DivisionByZero, 1}},
    {"1/0/0", ExpressionError{Kind::DivisionByZero, 3}},
    {"1/0+*", ExpressionError{Kind::NumberExpected, 4}},
    {"1.2.3+1/0", ExpressionError{Kind::NotANumber, 0}},  // no quotient after a fault in the text
    {"1/0.000", ExpressionError{Kind::DivisionByZero, 1}},
    // Overflow (only longer texts than the editor takes get there): at the operator.
    {k1e200 + "*" + k1e200, ExpressionError{Kind::Overflow, 201}},
    {k17e307 + "+" + k17e307, ExpressionError{Kind::Overflow, 309}},
    {k17e307 + "+" + k17e307 + "-" + k17e307, ExpressionError{Kind::Overflow, 309}},
    {k1e200 + "/." + std::string(199, '0') + "1", ExpressionError{Kind::Overflow, 201}},
    {k1e200 + "*" + k1e200 + "/" + k1e200, ExpressionError{Kind::Overflow, 201}},
};

TEST(EvaluateExpression, Table) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text.size() > 40 ? c.text.substr(0, 40) + "..." : c.text);
    const ExpressionResult result = EvaluateExpression(c.text);
    if (const double* value = std::get_if<double>(&c.expected)) {
      ASSERT_FALSE(result.error) << "kind " << static_cast<int>(result.error->kind) << " at "
                                 << result.error->position;
      EXPECT_DOUBLE_EQ(result.value, *value);
    } else {
      const ExpressionError& error = std::get<ExpressionError>(c.expected);
      ASSERT_TRUE(result.error) << "value " << result.value;
      EXPECT_EQ(static_cast<int>(result.error->kind), static_cast<int>(error.kind));
      EXPECT_EQ(result.error->position, error.position);
    }
  }
}

TEST(IsExpressionCharacter, DigitsAndTheOperatorsOnly) {
  std::string allowed;
  for (int ch = 0; ch < 256; ++ch)
    if (IsExpressionCharacter(static_cast<uint8_t>(ch))) allowed += static_cast<char>(ch);
  EXPECT_EQ(allowed, "*+,-./0123456789");
}

}  // namespace
}  // namespace zyrak

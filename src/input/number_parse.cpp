#include "input/number_parse.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace zyrak {
namespace {

constexpr int kMaxHexDigits = 8;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads the text left to right; every conversion must use it all.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ == text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
  bool Take(char c) {
    if (Peek() != c) return false;
    ++pos_;
    return true;
  }
  void SkipSpaces() {
    while (Take(' ')) {
    }
  }
  // An optional "+" or "-"; true for "-".
  bool TakeSign() {
    if (Take('-')) return true;
    Take('+');
    return false;
  }
  std::string_view TakeWhile(bool (*accept)(char)) {
    const size_t start = pos_;
    while (!AtEnd() && accept(text_[pos_])) ++pos_;
    return text_.substr(start, pos_ - start);
  }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

bool IsHexDigit(char c) { return HexValue(c) >= 0; }

// The value of a digit run, held at `cap` once it gets there (enough to tell
// any range check apart without overflowing).
int64_t DigitsValue(std::string_view digits, int base, int64_t cap) {
  int64_t value = 0;
  for (char c : digits) value = std::min(cap, value * base + HexValue(c));
  return value;
}

// The exponent after "E": an optional sign, then decimal digits or "$" and
// hexadecimal digits, held at kRealExponentLimit; nothing when it is missing.
std::optional<int> ReadExponent(Scanner& in) {
  const bool negative = in.TakeSign();
  const bool hex = in.Take('$');
  const std::string_view digits = in.TakeWhile(hex ? IsHexDigit : IsDigit);
  if (digits.empty()) return std::nullopt;
  const int64_t magnitude = DigitsValue(digits, hex ? 16 : 10, kRealExponentLimit);
  return static_cast<int>(negative ? -magnitude : magnitude);
}

// "inf", "infinity" and "nan" in any case, signed or not: what other programs
// write for the values that no field takes.
bool NamesANonFinite(std::string_view text) {
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower == "inf" || lower == "infinity" || lower == "nan";
}

std::optional<double> Refused(RealRefusal reason, RealRefusal* why) {
  if (why) *why = reason;
  return std::nullopt;
}

}  // namespace

std::string CommaToPoint(std::string_view text) {
  std::string result(text);
  for (char& c : result)
    if (c == ',') c = '.';
  return result;
}

// A real: spaces, sign, digits with an optional point (a digit or the point
// must be there), then optionally E and an exponent. A lone point is zero,
// with the sign typed before it ("-." is negative zero). The checked digits
// go to strtod as plain "digits e exponent" text, so the value is the
// correctly rounded double; beyond the double range the text is refused,
// below it the value becomes zero with its sign.
std::optional<double> ParseReal(std::string_view text, RealRefusal* why) {
  Scanner in(text);
  in.SkipSpaces();
  const bool negative = in.TakeSign();
  const std::string_view whole = in.TakeWhile(IsDigit);
  const bool point = in.Take('.');
  const std::string_view fraction = point ? in.TakeWhile(IsDigit) : std::string_view();
  const auto malformed = [&] {
    const size_t spaces = text.find_first_not_of(' ');
    return Refused(NamesANonFinite(text.substr(std::min(spaces, text.size()))) ? RealRefusal::kNotFinite
                                                                               : RealRefusal::kNotANumber,
                   why);
  };
  if (whole.empty() && !point) return malformed();
  int exponent = 0;
  if (in.Take('E') || in.Take('e')) {
    const std::optional<int> e = ReadExponent(in);
    if (!e) return malformed();
    exponent = *e;
  }
  if (!in.AtEnd()) return malformed();
  if (exponent <= -kRealExponentLimit || exponent >= kRealExponentLimit)
    return Refused(RealRefusal::kExponentTooLarge, why);

  std::string digits;
  digits.reserve(whole.size() + fraction.size());
  digits.append(whole).append(fraction);
  const size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return negative ? -0.0 : 0.0;

  std::string canonical = negative ? "-" : "";
  canonical.append(digits, first, std::string::npos);
  canonical.push_back('e');
  canonical.append(std::to_string(exponent - static_cast<int>(fraction.size())));
  const double value = std::strtod(canonical.c_str(), nullptr);
  if (std::isinf(value)) return Refused(RealRefusal::kTooLarge, why);
  return value;
}

// An integer: spaces, sign, then decimal digits in the 32-bit range, or "$"
// and one to eight hexadecimal digits taken as a 32-bit pattern. A sign
// before "$" negates the pattern in 32 bits ("-$1" is -1, "-$80000000" stays
// -2147483648).
std::optional<int32_t> ParseInteger(std::string_view text) {
  Scanner in(text);
  in.SkipSpaces();
  const bool negative = in.TakeSign();
  const bool hex = in.Take('$');
  const std::string_view digits = in.TakeWhile(hex ? IsHexDigit : IsDigit);
  if (digits.empty() || !in.AtEnd()) return std::nullopt;
  if (hex) {
    if (digits.size() > kMaxHexDigits) return std::nullopt;
    uint32_t pattern = static_cast<uint32_t>(DigitsValue(digits, 16, UINT32_MAX));
    if (negative) pattern = 0u - pattern;
    return static_cast<int32_t>(pattern);
  }
  constexpr int64_t kLimit = int64_t{INT32_MAX} + 1;
  const int64_t magnitude = DigitsValue(digits, 10, kLimit + 1);
  const int64_t value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

std::optional<uint8_t> ParseByte(std::string_view text) {
  const std::optional<int32_t> value = ParseInteger(text);
  if (!value || *value < 0 || *value > 255) return std::nullopt;
  return static_cast<uint8_t>(*value);
}

}  // namespace zyrak

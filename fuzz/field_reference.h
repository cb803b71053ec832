// A second, plain reading of the number fields' texts, written straight from
// their rules, for the fuzz targets to hold the program's conversions to.
// Slow and simple on purpose: one pass over the characters by hand.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace zyrak::reference {

inline bool Digit(char c) { return c >= '0' && c <= '9'; }
inline int Hex(char c) {
  if (Digit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Position after the leading spaces and the sign; `negative` tells the sign.
inline size_t SkipSpacesAndSign(std::string_view text, bool& negative) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  return i;
}

// Digits of `base` from i to the end, as a number that stops growing once it
// passes `limit` (then it is limit + 1); nothing when any other character or
// no digit at all is there.
inline std::optional<uint64_t> AllDigits(std::string_view text, size_t i, int base, uint64_t limit) {
  if (i == text.size()) return std::nullopt;
  uint64_t value = 0;
  for (; i < text.size(); ++i) {
    const int d = base == 16 ? Hex(text[i]) : (Digit(text[i]) ? text[i] - '0' : -1);
    if (d < 0) return std::nullopt;
    value = value * base + d;
    if (value > limit) value = limit + 1;
  }
  return value;
}

inline std::optional<int32_t> Integer(std::string_view text) {
  bool negative = false;
  size_t i = SkipSpacesAndSign(text, negative);
  if (i < text.size() && text[i] == '$') {
    if (text.size() - (i + 1) > 8) return std::nullopt;
    const auto pattern = AllDigits(text, i + 1, 16, 0xFFFFFFFFu);
    if (!pattern) return std::nullopt;
    const uint32_t bits = static_cast<uint32_t>(negative ? (0x100000000u - *pattern) : *pattern);
    return static_cast<int32_t>(bits);
  }
  const auto magnitude = AllDigits(text, i, 10, 2147483648u);
  if (!magnitude || *magnitude > (negative ? 2147483648u : 2147483647u)) return std::nullopt;
  return static_cast<int32_t>(negative ? -static_cast<int64_t>(*magnitude)
                                       : static_cast<int64_t>(*magnitude));
}

inline std::optional<uint8_t> Byte(std::string_view text) {
  const auto value = Integer(text);
  if (!value || *value < 0 || *value > 255) return std::nullopt;
  return static_cast<uint8_t>(*value);
}

// The value as the C library reads "digits.digits e exponent": correctly
// rounded, infinite beyond the range (refused), zero or subnormal below it.
inline std::optional<double> Real(std::string_view text) {
  bool negative = false;
  size_t i = SkipSpacesAndSign(text, negative);
  std::string mantissa = negative ? "-" : "";
  bool digits = false, point = false;
  for (; i < text.size(); ++i) {
    if (Digit(text[i])) {
      mantissa += text[i];
      digits = true;
    } else if (text[i] == '.' && !point) {
      mantissa += '.';
      point = true;
    } else {
      break;
    }
  }
  if (!digits && !point) return std::nullopt;
  int64_t exponent = 0;
  if (i < text.size()) {
    if (text[i] != 'e' && text[i] != 'E') return std::nullopt;
    bool negativeExponent = false;
    ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negativeExponent = text[i++] == '-';
    const bool hex = i < text.size() && text[i] == '$';
    const auto magnitude = AllDigits(text, i + (hex ? 1 : 0), hex ? 16 : 10, 4998);
    if (!magnitude || *magnitude > 4998) return std::nullopt;
    exponent = negativeExponent ? -static_cast<int64_t>(*magnitude) : static_cast<int64_t>(*magnitude);
  }
  if (!digits) return negative ? -0.0 : 0.0;  // a point alone
  const std::string number = mantissa + "e" + std::to_string(exponent);
  const double value = std::strtod(number.c_str(), nullptr);
  if (std::isinf(value)) return std::nullopt;
  return value;
}

}  // namespace zyrak::reference

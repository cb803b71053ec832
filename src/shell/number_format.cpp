#include "shell/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#if !ZYRAK_EXTENDED_IS_LONG_DOUBLE
#include <boost/multiprecision/cpp_int.hpp>
#endif

namespace zyrak {
namespace {

constexpr int kSignificantDigits = 18;
// No screen asks for more; keeps a stray argument from making huge strings.
constexpr int kMaxField = 255;
// 41 significant digits settle the rounding at the 18th digit or earlier,
// except when they read exactly 5000...: then the true value may lie just
// below that half, and the full expansion decides.
constexpr int kQuickPrecision = 40;
// The exact decimal expansion has at most 767 significant digits for a
// double and 11,497 for an Extended (its smallest subnormal).
template <typename T>
constexpr int kExactPrecision = std::is_same_v<T, Extended> ? 11500 : 770;

// |value| as significant digits d0 d1 d2 ... with d0 at the power of ten
// `exponent` (d0 is 0 only for zero). glibc prints doubles exactly.
struct Digits {
  std::string digits;
  int exponent = 0;
};

#if !ZYRAK_EXTENDED_IS_LONG_DOUBLE
// Where Extended is not the C library's long double, its digits come from
// its exact value, significand · 2^exponent, rounded half to even at the
// digit `precision` after the first as printf rounds.
Digits DecimalDigits(const Extended& magnitude, int precision) {
  using boost::multiprecision::cpp_int;
  Digits result;
  if (magnitude == 0) {
    result.digits.assign(precision + 1, '0');
    return result;
  }
  int exponent = 0;
  const Extended fraction = frexp(magnitude, &exponent);  // in [0.5, 1)
  const cpp_int significand = static_cast<cpp_int>(ldexp(fraction, 64));
  exponent -= 64;
  // magnitude = whole · 10^tens
  const cpp_int whole =
      exponent >= 0 ? cpp_int(significand << exponent) : cpp_int(significand * pow(cpp_int(5), -exponent));
  const int tens = exponent >= 0 ? 0 : exponent;
  std::string all = whole.str();
  result.exponent = tens + static_cast<int>(all.size()) - 1;
  const size_t kept = precision + 1;
  if (all.size() <= kept) {
    all.append(kept - all.size(), '0');
    result.digits = std::move(all);
    return result;
  }
  const bool beyondHalf = all.find_first_not_of('0', kept + 1) != std::string::npos;
  const bool up = all[kept] > '5' || (all[kept] == '5' && (beyondHalf || (all[kept - 1] - '0') % 2 == 1));
  all.resize(kept);
  if (up) {
    size_t i = kept;
    while (i > 0 && all[i - 1] == '9') all[--i] = '0';
    if (i > 0) {
      ++all[i - 1];
    } else {
      all.insert(all.begin(), '1');
      all.pop_back();
      ++result.exponent;
    }
  }
  result.digits = std::move(all);
  return result;
}
#endif

template <typename T>
Digits DecimalDigits(T magnitude, int precision) {
  std::string text(precision + 16, '\0');
  int length = 0;
  if constexpr (std::is_same_v<T, long double>) {
    length = std::snprintf(text.data(), text.size(), "%.*Le", precision, magnitude);
  } else {
    length = std::snprintf(text.data(), text.size(), "%.*e", precision, magnitude);
  }
  text.resize(length);
  Digits result;
  const size_t e = text.find('e');
  result.digits.reserve(precision + 1);
  for (size_t i = 0; i < e; ++i)
    if (text[i] != '.') result.digits.push_back(text[i]);
  result.exponent = std::atoi(text.c_str() + e + 1);
  return result;
}

// |value| rounded half away from zero to a whole multiple of 10^lowest,
// decided on the exact binary value. The result is the decimal digits of
// that multiple without leading zeros ("" for zero); `lowest` must not lie
// below the 18th significant digit, so the quick expansion has room for its
// rounding digit and the digits that follow it.
template <typename T>
std::string RoundedDigits(T magnitude, const Digits& quick, int lowest) {
  if (magnitude == 0) return "";
  const int kept = quick.exponent - lowest + 1;  // digits at positions >= lowest
  if (kept < 0) return "";                       // below a tenth of the unit: rounds to 0
  std::string result = quick.digits.substr(0, kept);
  bool up = quick.digits[kept] >= '5';
  if (quick.digits[kept] == '5' && quick.digits.find_first_not_of('0', kept + 1) == std::string::npos) {
    // Looks like an exact half; the quick digits may have been rounded up to it.
    const Digits exact = DecimalDigits(magnitude, kExactPrecision<T>);
    const int index = exact.exponent - (lowest - 1);  // the digit just below `lowest`
    up = index >= 0 && index < static_cast<int>(exact.digits.size()) && exact.digits[index] >= '5';
  }
  if (up) {
    int i = kept - 1;
    while (i >= 0 && result[i] == '9') result[i--] = '0';
    if (i >= 0)
      ++result[i];
    else
      result.insert(result.begin(), '1');
  }
  const size_t first = result.find_first_not_of('0');
  return first == std::string::npos ? "" : result.substr(first);
}

std::string PadLeft(std::string text, int width) {
  width = std::min(width, kMaxField);
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

template <typename T>
std::string NonFinite(T value) {
  return isnan(value) ? "NaN" : value < 0 ? "-Inf" : "Inf";
}

template <typename T>
std::string Scientific(T value);

// The value is rounded once, half away from zero on its exact binary value,
// at whichever comes first: the d-th decimal or the 18th significant digit.
// Decimals below an 18-digit cut print as 0. The sign follows the sign bit,
// so negative zero and negatives that round to zero keep their "-".
template <typename T>
std::string Fixed(T value, int width, int decimals) {
  if (!isfinite(value)) return PadLeft(NonFinite(value), width);
  const T magnitude = fabs(value);
  if (magnitude >= static_cast<T>(Extended{1E36L})) return PadLeft(Scientific(value), width);
  decimals = std::clamp(decimals, 0, kMaxField);

  const Digits quick = DecimalDigits(magnitude, kQuickPrecision);
  const int lowest = std::max(-decimals, quick.exponent - (kSignificantDigits - 1));
  const std::string rounded = RoundedDigits(magnitude, quick, lowest);
  const int top = rounded.empty() ? 0 : std::max(0, lowest + static_cast<int>(rounded.size()) - 1);

  std::string text;
  text.reserve(top + decimals + 3);
  if (signbit(value)) text.push_back('-');
  for (int position = top; position >= -decimals; --position) {
    if (position == -1) text.push_back('.');
    const int index = static_cast<int>(rounded.size()) - 1 - (position - lowest);
    const bool inside = position >= lowest && index >= 0;
    text.push_back(inside ? rounded[index] : '0');
  }
  return PadLeft(std::move(text), width);
}

// Rounded half away from zero at the 18th significant digit, on the exact
// binary value; a carry out of the first digit raises the exponent.
template <typename T>
std::string Scientific(T value) {
  if (!isfinite(value)) return NonFinite(value);
  const T magnitude = fabs(value);
  std::string mantissa(kSignificantDigits, '0');
  int exponent = 0;
  if (magnitude != 0) {
    const Digits quick = DecimalDigits(magnitude, kQuickPrecision);
    exponent = quick.exponent;
    std::string rounded = RoundedDigits(magnitude, quick, exponent - (kSignificantDigits - 1));
    if (static_cast<int>(rounded.size()) > kSignificantDigits) ++exponent;  // 9.99... became 10.0...
    mantissa = rounded.substr(0, kSignificantDigits);
  }
  char exponentText[16];
  std::snprintf(exponentText, sizeof exponentText, "E%c%04d", exponent < 0 ? '-' : '+', std::abs(exponent));
  std::string text;
  text.push_back(signbit(value) ? '-' : ' ');
  text.push_back(mantissa[0]);
  text.push_back('.');
  text.append(mantissa, 1, std::string::npos);
  text.append(exponentText);
  return text;
}

}  // namespace

std::string FormatInteger(int64_t value, int width) { return PadLeft(std::to_string(value), width); }

std::string FormatFixed(double value, int width, int decimals) { return Fixed(value, width, decimals); }
std::string FormatFixed(Extended value, int width, int decimals) { return Fixed(value, width, decimals); }
std::string FormatScientific(double value) { return Scientific(value); }
std::string FormatScientific(Extended value) { return Scientific(value); }

#ifdef __cpp_lib_to_chars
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
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
  char scientific[40];
  int digits = 1;
  for (; digits < 17; ++digits) {
    std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, value);
    if (std::strtod(scientific, nullptr) == value) break;
  }
  std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, value);
  const int exponent = std::atoi(std::strchr(scientific, 'e') + 1);
  char fixed[400];
  std::snprintf(fixed, sizeof fixed, "%.*f", std::max(0, digits - 1 - exponent), value);
  return std::strlen(fixed) <= std::strlen(scientific) ? fixed : scientific;
}
#endif

}  // namespace zyrak

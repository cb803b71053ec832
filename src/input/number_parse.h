// The conversions behind the number fields: the text as typed (after
// CommaToPoint for reals) to a value, or nothing when the text is refused.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zyrak {

// Replaces every "," by ".".
std::string CommaToPoint(std::string_view text);

// Exponents of a real stay below this in magnitude.
inline constexpr int kRealExponentLimit = 4999;

// Why a text is not a real.
enum class RealRefusal {
  kNotANumber,        // not written as a number
  kNotFinite,         // "inf", "infinity" or "nan", either case, with a sign or not
  kExponentTooLarge,  // an exponent of kRealExponentLimit or more in magnitude
  kTooLarge,          // written as a number, but beyond the double range
};

// The value; nothing when the text is refused, and then `why`, when given,
// says why.
std::optional<double> ParseReal(std::string_view text, RealRefusal* why = nullptr);
std::optional<int32_t> ParseInteger(std::string_view text);
std::optional<uint8_t> ParseByte(std::string_view text);

}  // namespace zyrak

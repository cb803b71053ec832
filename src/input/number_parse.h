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

std::optional<double> ParseReal(std::string_view text);
std::optional<int32_t> ParseInteger(std::string_view text);
std::optional<uint8_t> ParseByte(std::string_view text);

}  // namespace zyrak

// Feeds arbitrary text to the real field's conversion, as it comes and after
// CommaToPoint as the field does it, and holds every answer to the plain
// reading of the rules: the same texts taken, the same double to the bit
// (the sign of zero included), never an infinity or a NaN.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "field_reference.h"
#include "input/number_parse.h"

namespace {

void Check(std::string_view text) {
  const std::optional<double> value = zyrak::ParseReal(text);
  const std::optional<double> expected = zyrak::reference::Real(text);
  if (value.has_value() != expected.has_value()) std::abort();
  if (!value) return;
  if (!std::isfinite(*value)) std::abort();
  if (std::memcmp(&*value, &*expected, sizeof(double)) != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Check(text);
  Check(zyrak::CommaToPoint(text));
  return 0;
}

// Feeds arbitrary text to the 32-bit integer field's conversion and holds
// every answer to the plain reading of the rules: decimal within the 32-bit
// range, or "$" and at most eight hexadecimal digits taken as a pattern.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "field_reference.h"
#include "input/number_parse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (zyrak::ParseInteger(text) != zyrak::reference::Integer(text)) std::abort();
  return 0;
}

// Feeds arbitrary text to the byte field's conversion: it takes exactly the
// integers 0..255 of the rules, whatever their spelling ("$FF", " +7",
// "0000255"), and refuses the rest.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "field_reference.h"
#include "input/number_parse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (zyrak::ParseByte(text) != zyrak::reference::Byte(text)) std::abort();
  return 0;
}

/*
 * Looks up console colours in a fixed table and packs them into opaque 32-bit pixels.
 */
#include "platform/pixels/vga_palette.h"

#include <array>

namespace zyrak {
namespace {

// Indexed by colour number: bit 0 adds blue, bit 1 green, bit 2 red, and bit 3 brightens the
// whole. Entry 6 breaks the pattern: its green is 0x55, not 0xaa, which makes it brown instead of
// dark yellow.
constexpr std::array<Rgb, 16> kVga = {{{0x00, 0x00, 0x00},
                                       {0x00, 0x00, 0xaa},
                                       {0x00, 0xaa, 0x00},
                                       {0x00, 0xaa, 0xaa},
                                       {0xaa, 0x00, 0x00},
                                       {0xaa, 0x00, 0xaa},
                                       {0xaa, 0x55, 0x00},
                                       {0xaa, 0xaa, 0xaa},
                                       {0x55, 0x55, 0x55},
                                       {0x55, 0x55, 0xff},
                                       {0x55, 0xff, 0x55},
                                       {0x55, 0xff, 0xff},
                                       {0xff, 0x55, 0x55},
                                       {0xff, 0x55, 0xff},
                                       {0xff, 0xff, 0x55},
                                       {0xff, 0xff, 0xff}}};

}  // namespace

// The mask keeps the index inside the table, so 17 gives entry 1.
Rgb VgaColour(int colour) { return kVga[colour & 15]; }

uint32_t VgaArgb(int colour) {
  const Rgb rgb = VgaColour(colour);
  return 0xFF000000u | static_cast<uint32_t>(rgb.r) << 16 | static_cast<uint32_t>(rgb.g) << 8 |
         static_cast<uint32_t>(rgb.b);
}

}  // namespace zyrak

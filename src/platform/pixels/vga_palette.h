// The VGA palette of the 16 console colours, as every back-end shows them.
#pragma once

#include <cstdint>

namespace zyrak {

struct Rgb {
  int r, g, b;
};

// A console colour (its low four bits) in the VGA palette.
Rgb VgaColour(int colour);

// The same as 0xFFRRGGBB.
uint32_t VgaArgb(int colour);

}  // namespace zyrak

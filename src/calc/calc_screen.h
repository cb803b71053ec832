// What the calculator screens of this folder have in common beyond the
// screen lines of input/screen_lines.h.
#pragma once

#include "input/screen_lines.h"

namespace zyrak {

// The notation of these calculators' results: fixed 10:7.
inline constexpr FixedNotation kResultNotation{10, 7};

}  // namespace zyrak

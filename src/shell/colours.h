#pragma once

#include <cstdint>

namespace zyrak {

// The 16 standard text colours; backgrounds use 0-7.
enum Colour : uint8_t {
  Black = 0,
  Blue,
  Green,
  Cyan,
  Red,
  Magenta,
  Brown,
  LightGray,
  DarkGray,
  LightBlue,
  LightGreen,
  LightCyan,
  LightRed,
  LightMagenta,
  Yellow,
  White,
};

// Added to a text colour, makes it blink (140 = blinking LightRed).
inline constexpr uint8_t kBlink = 128;

}  // namespace zyrak

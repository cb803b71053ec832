// The terminal's description in the terminfo database, read through
// libtinfo: whether the program can draw on it, and how many colours.
#pragma once

#include <optional>
#include <string_view>

namespace zyrak {

struct TerminfoFacts {
  bool placesCursor = false;  // cup: the cursor can go anywhere on the screen
  int colours = 0;            // colors, 0 when it has none
  bool directColour = false;  // the RGB or Tc flag: 24-bit SGR colours
  friend bool operator==(const TerminfoFacts&, const TerminfoFacts&) = default;
};

// The entry of the terminal type `term`, or nothing when there is none.
std::optional<TerminfoFacts> ReadTerminfo(std::string_view term);

}  // namespace zyrak

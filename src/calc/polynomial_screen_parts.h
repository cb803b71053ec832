// What the two polynomial screens share: the degree read until it lies in
// range and the hint below it.
#pragma once

#include <cstdint>
#include <string_view>

#include "input/screen_lines.h"
#include "shell/program.h"

namespace zyrak {

// The degree prompt on row 7 with its field at `column`, asked again until the
// degree lies from `lowest` to `highest`.
uint8_t AskDegree(Program& program, std::string_view prompt, int column, int lowest, int highest);

// The hint on the coefficients in White at (1, 9).
void WriteZeroHint(Console& console, std::string_view hint);

}  // namespace zyrak

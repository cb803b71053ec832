#pragma once

#include "input/screen_lines.h"
#include "shell/program.h"

namespace zyrak {

// The definite integral as the screen prints it.
inline constexpr FixedNotation kDefiniteNotation{1, 4};

// The derivative, the indefinite and the definite integral of a polynomial of
// degree 2 to 10, with its graph on request, one pass after another, until
// the user goes back to the main menu.
void RunIntegralDerivative(Program& program);

}  // namespace zyrak

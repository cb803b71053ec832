#pragma once

#include "shell/program.h"

namespace zyrak {

// Solves Ax² + Bx + C = 0 for real x, one pass after another, until the user
// goes back to the main menu.
void RunQuadraticEquation(Program& program);

}  // namespace zyrak

#pragma once

#include "shell/program.h"

namespace zyrak {

// Real roots of a polynomial of degree 3 to 20 in an interval, one pass after
// another, until the user goes back to the main menu.
void RunPolynomialRoots(Program& program);

}  // namespace zyrak

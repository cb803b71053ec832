// F2: the one-line calculator for arithmetic expressions.
#pragma once

#include "shell/program.h"

namespace zyrak {

// One edit-evaluate cycle in a pop-up window; puts back the screen, colours
// and cursor position it found.
void RunCalculator(Program& program);

}  // namespace zyrak

#pragma once

#include "shell/program.h"

namespace zyrak {

// The determinant of a stored square matrix, one pass after another.
void RunDeterminantScreen(Program& program);

}  // namespace zyrak

#pragma once

#include "shell/program.h"

namespace zyrak {

// The inverse of a stored square matrix, one pass after another.
void RunInverseScreen(Program& program);

}  // namespace zyrak

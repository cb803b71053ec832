#pragma once

#include "shell/program.h"

namespace zyrak {

// The reduced row echelon form of a stored matrix, one pass after another.
void RunEchelonScreen(Program& program);

}  // namespace zyrak

#pragma once

#include "shell/program.h"

namespace zyrak {

// Types a matrix into a slot of the store: the slot letter, the size, then
// every element column by column; one pass after another.
void RunMatrixEntry(Program& program);

}  // namespace zyrak

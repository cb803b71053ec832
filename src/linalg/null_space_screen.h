#pragma once

#include "shell/program.h"

namespace zyrak {

// A basis of the null space (the matrix's core) of a stored matrix, one pass
// after another.
void RunNullSpaceBasis(Program& program);

}  // namespace zyrak

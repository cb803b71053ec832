#pragma once

#include "shell/program.h"

namespace zyrak {

// The orthonormalised columns of a stored matrix, one pass after another.
void RunGramSchmidt(Program& program);

}  // namespace zyrak

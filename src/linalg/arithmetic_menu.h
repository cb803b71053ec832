#pragma once

#include "shell/program.h"

namespace zyrak {

// The submenu of matrix addition, subtraction and the two products.
void RunArithmeticMenu(Program& program);

}  // namespace zyrak

#pragma once

#include "shell/menu_screen.h"
#include "shell/program.h"

namespace zyrak {

// The submenu of matrix addition, subtraction and the two products.
void RunArithmeticMenu(Program& program);

// Its table (the entries a parent menu opens it by).
const Menu& ArithmeticMenu();

}  // namespace zyrak

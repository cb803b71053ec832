#pragma once

#include "shell/menu_screen.h"
#include "shell/program.h"

namespace zyrak {

// The linear-algebra submenu, until "Return to main menu".
void RunLinearAlgebraMenu(Program& program);

// Its table (the entries a parent menu opens it by).
const Menu& LinearAlgebraMenu();

}  // namespace zyrak

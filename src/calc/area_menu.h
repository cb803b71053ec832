// The area, volume and circumference submenu: one entry per figure.
#pragma once

#include "shell/menu_screen.h"
#include "shell/program.h"

namespace zyrak {

void RunAreaMenu(Program& program);

// Its table (the entries a parent menu opens it by).
const Menu& AreaMenu();

}  // namespace zyrak

// The interest submenu: growth of a capital, annuity savings, annuity loan.
#pragma once

#include "shell/menu_screen.h"
#include "shell/program.h"

namespace zyrak {

void RunInterestMenu(Program& program);

// Its table (the entries a parent menu opens it by).
const Menu& InterestMenu();

}  // namespace zyrak

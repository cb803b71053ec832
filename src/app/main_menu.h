#pragma once

#include "shell/menu_screen.h"
#include "shell/program.h"

namespace zyrak {

// Creates the run-long state of every subsystem, all of it empty.
void PrepareProgramState(Program& program);

// The main menu of the program's language, until "End program".
void RunMainMenu(Program& program);

// The main menu's table: its entries, in English order, and the Danish order.
const Menu& MainMenu();

}  // namespace zyrak

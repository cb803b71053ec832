#pragma once

#include "shell/program.h"

namespace zyrak {

// The linear-algebra submenu, until "Return to main menu".
void RunLinearAlgebraMenu(Program& program);

}  // namespace zyrak

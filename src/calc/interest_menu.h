// The interest submenu: growth of a capital, annuity savings, annuity loan.
#pragma once

#include "shell/program.h"

namespace zyrak {

void RunInterestMenu(Program& program);

}  // namespace zyrak

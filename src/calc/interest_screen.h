#pragma once

#include "shell/program.h"

namespace zyrak {

// The three interest computations. Each repeats with fresh inputs until the
// user goes back to the submenu.
void RunCapitalExtrapolation(Program& program);
void RunAnnuitySavings(Program& program);
void RunAnnuityLoan(Program& program);

}  // namespace zyrak

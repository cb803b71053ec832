#pragma once

#include "shell/program.h"

namespace zyrak {

// Mean, variance and dispersion of a discrete random variable typed in as
// outcomes, pass after pass until the user goes back to the main menu.
void RunProbability(Program& program);

}  // namespace zyrak

// The area, volume and circumference submenu: one entry per figure.
#pragma once

#include "shell/program.h"

namespace zyrak {

void RunAreaMenu(Program& program);

}  // namespace zyrak

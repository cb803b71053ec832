// The plane-vectors: angle, projection and parallelogram area submenu.
#pragma once

#include "shell/menu_screen.h"
#include "shell/program.h"

namespace zyrak {

void RunPlaneVectorsMenu(Program& program);

// Its table (the entries a parent menu opens it by).
const Menu& PlaneVectorsMenu();

}  // namespace zyrak

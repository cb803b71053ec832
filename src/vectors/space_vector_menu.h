// The space-vectors: length, projections, vector product and distances submenu.
#pragma once

#include "shell/menu_screen.h"
#include "shell/program.h"

namespace zyrak {

void RunSpaceVectorsMenu(Program& program);

// Its table (the entries a parent menu opens it by).
const Menu& SpaceVectorsMenu();

}  // namespace zyrak

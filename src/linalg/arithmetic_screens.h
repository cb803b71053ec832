// The four screens of the arithmetic submenu; each runs passes until the
// user goes back to the submenu.
#pragma once

#include "shell/program.h"

namespace zyrak {

void RunAddMatrices(Program& program);
void RunSubtractMatrices(Program& program);
void RunScaleMatrix(Program& program);       // a matrix times a number
void RunMultiplyMatrices(Program& program);  // a matrix times a matrix

}  // namespace zyrak

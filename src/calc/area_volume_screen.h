#pragma once

#include "shell/program.h"

namespace zyrak {

// The figures of the area and volume submenu, numbered as its entries.
enum class AreaFigure { kParallelogram = 1, kCircle, kCylinder, kTrapezium, kSphere, kCone, kEllipse };

// One figure: its dimensions in, its areas, surfaces, circumference or volume
// out, pass after pass until the user goes back to the submenu.
void RunAreaFigure(Program& program, AreaFigure figure);

}  // namespace zyrak

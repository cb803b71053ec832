// F1: the help window for a topic, read from the help file.
#pragma once

#include "shell/program.h"

namespace zyrak {

// Shows help topic `topic` in the program's language; any key closes it and
// everything it covered (cells, colours, cursor) is put back. The cursor is
// left visible.
void ShowHelp(Program& program, int topic);

}  // namespace zyrak

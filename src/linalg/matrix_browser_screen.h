#pragma once

#include "shell/program.h"

namespace zyrak {

// "See matrixes": shows the stored matrices one at a time, switched by their
// letters, until Esc. Needs at least one occupied slot.
void RunMatrixBrowser(Program& program);

}  // namespace zyrak

// The space calculators' picture: their vectors in the turnable wire frame.
#pragma once

#include <vector>

#include "shell/program.h"
#include "vectors/vector_drawings.h"

namespace zyrak {

// The picture in place of the text screen, the vectors fitted into the
// scene, the viewer until a leave key, and the text screen back (empty: the
// caller restores what it saved).
void DrawSpaceVectors(Program& program, const std::vector<SceneVector>& vectors);

}  // namespace zyrak

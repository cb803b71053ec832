// The pictures the vector calculators offer after their results. The screens
// call these hooks between saving and restoring the whole text screen; the
// program connects them to the plane plot and the wire-frame viewer at
// start-up. An empty hook shows nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "shell/program.h"
#include "vectors/plane_vector.h"
#include "vectors/space_vector.h"

namespace zyrak {

// A vector drawn as an arrow from the origin, in one of the 16 colours.
struct PlotVector {
  Vec2 vector;
  uint8_t colour;
  friend bool operator==(const PlotVector&, const PlotVector&) = default;
};

// A vector drawn as a segment from the origin, in a palette index.
struct SceneVector {
  Vec3 vector;
  uint8_t colour;
  friend bool operator==(const SceneVector&, const SceneVector&) = default;
};

// Opens the 640 x 480 plot, draws the vectors in order, waits for a key and
// closes the plot.
using PlaneDrawing = std::function<void(Program&, const std::vector<PlotVector>&)>;
// Opens the 320 x 200 picture, lets the user turn the vectors until a leave
// key, and closes the picture.
using SpaceDrawing = std::function<void(Program&, const std::vector<SceneVector>&)>;

struct VectorDrawings : ProgramState {
  PlaneDrawing plane;
  SpaceDrawing space;
};

// The plane drawing: the vectors on the plane plot, one scale for all of
// them, each arrow in its colour over the ones before it; then the key wait
// and the plot closed.
void DrawPlaneVectors(Program& program, const std::vector<PlotVector>& vectors);

// Connects both hooks to the program's pictures, the plane plot and the
// wire-frame viewer (DrawSpaceVectors), and takes the picture the viewer
// draws into; start-up calls it once.
void ConnectVectorDrawings(Program& program);

}  // namespace zyrak

/*
 * Builds a fresh scene on each call and hands it to the viewer; FitScene comes after the last
 * vector so that it takes in the whole set.
 */
#include "vectors/space_drawing.h"

#include "graphics/frame_buffer.h"
#include "graphics/scene3d.h"
#include "graphics/space_viewer.h"

namespace zyrak {

void DrawSpaceVectors(Program& program, const std::vector<SceneVector>& vectors) {
  EnterPictureMode(program);
  Scene3D scene;
  OpenViewerScene(program, scene);
  for (const SceneVector& v : vectors) AddSceneVector(v.vector.x, v.vector.y, v.vector.z, v.colour, scene);
  FitScene(scene);
  RunViewer(program, scene);
  CloseViewer(program);
}

}  // namespace zyrak

// The wire frame of the space viewer: the three axes and up to 17 vectors as
// segments from the origin, turned about the scene's x and y axes and drawn
// in perspective into the frame buffer.
//
// Scene coordinates: x is the user's X with its sign changed, y the user's
// Y, z the user's Z. Seen from the eye at z = 150 looking toward −z, the
// user's X axis then points to the right, Y up and Z toward the viewer.
#pragma once

#include <array>
#include <cstdint>

#include "graphics/frame_buffer.h"

namespace zyrak {

inline constexpr int kMaxSceneSegments = 20;

struct ScenePoint {
  double x = 0, y = 0, z = 0;
};

struct SceneSegment {
  ScenePoint from, to;
};

struct Scene3D {
  double maxX = 0, maxY = 0, maxZ = 0;
  double minX = 0, minY = 0, minZ = 0;
  double scaleX = 0, scaleY = 0, scaleZ = 0;
  std::array<SceneSegment, kMaxSceneSegments> segments{};  // segment n is segments[n - 1]
  std::array<uint8_t, kMaxSceneSegments> colours{};
  int count = 0;  // segments in use; 1-3 are the axes
};

// The axes alone, unturned: 100 long, White.
void ResetScene(Scene3D& scene);
// ResetScene with every extent at 0.
void OpenScene(Scene3D& scene);
// One more segment from the origin to (−X, Y, Z) in `colour`, widening the
// extents; a vector beyond the 20th segment is not kept.
void AddSceneVector(double x, double y, double z, uint8_t colour, Scene3D& scene);
// Scales the added vectors, each axis on its own, so that the one reaching
// farthest along an axis reaches 50 on it; spans below 1 count as 1.
void FitScene(Scene3D& scene);

double DegreesToRadians(double degrees);
// Turns every segment by `degrees`, each coordinate computed from the values
// before the turn.
void RotateAboutX(int degrees, Scene3D& scene);
void RotateAboutY(int degrees, Scene3D& scene);

// A screen point of the perspective view, each coordinate rounded to the
// nearest whole pixel (a half to the even neighbour); false when the point
// cannot be placed (not finite, or at the eye).
bool ProjectPoint(const ScenePoint& point, int& x, int& y);
// One segment in `colour` into the frame buffer.
void ProjectSegment(FrameBuffer& frame, const SceneSegment& segment, uint8_t colour);
// Segments 1 to count, each in its own colour.
void DrawScene(FrameBuffer& frame, const Scene3D& scene);
// Segments 1 to count in Black, as they stand.
void EraseScene(FrameBuffer& frame, const Scene3D& scene);

}  // namespace zyrak

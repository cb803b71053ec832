/*
 * Builds a scene of axes and vectors, turns it and projects it into the frame buffer. OpenScene
 * lays down the axes, AddSceneVector appends vectors and widens the extents, and FitScene then
 * scales the vectors once, before any turn. Turns overwrite the stored end points, so each starts
 * from the result of the one before. EraseScene redraws the current lines in Black and therefore
 * has to run before the turn.
 */
#include "graphics/scene3d.h"

#include <cmath>

#include "shell/colours.h"
#include "shell/extended.h"

namespace zyrak {
namespace {

constexpr double kAxisLength = 100;
constexpr double kFittedReach = 50;
const Extended kEyeZ = 150;
const Extended kPictureDistance = 100;
const Extended kCentreX = 160, kCentreY = 100;

void Widen(double value, double& max, double& min) {
  if (value > 0 && value > max) max = value;
  if (value < 0 && value < min) min = value;
}

double Scale(double max, double min) {
  double span = std::fmax(max, fabs(min));
  if (span < 1) span = 1;
  return kFittedReach / span;
}

// Applies a turn to both ends of segments 1 to count: (u, v) is the pair of
// coordinates that changes.
template <class Turn>
void TurnScene(Scene3D& scene, int degrees, Turn turn) {
  const Extended a = DegreesToRadians(degrees);
  const Extended c = cos(a), s = sin(a);
  for (int n = 0; n < scene.count; ++n) {
    turn(scene.segments[n].from, c, s);
    turn(scene.segments[n].to, c, s);
  }
}

bool Round(Extended value, int& out) {
  // Every point of a fitted scene lands well inside the picture; anything
  // far outside is left undrawn rather than wrapped into range.
  if (!isfinite(value) || fabs(value) > Extended{1e6L}) return false;
  out = static_cast<int>(nearbyint(value));
  return true;
}

void DrawSegments(FrameBuffer& frame, const Scene3D& scene, bool erase) {
  for (int n = 0; n < scene.count; ++n)
    ProjectSegment(frame, scene.segments[n], erase ? uint8_t{Black} : scene.colours[n]);
}

}  // namespace

void ResetScene(Scene3D& scene) {
  scene.count = 3;
  // Puts the start of each segment back at the origin and drops the added vectors; the extents
  // stay as they were.
  scene.segments = {};
  scene.segments[0].to = {-kAxisLength, 0, 0};
  scene.segments[1].to = {0, kAxisLength, 0};
  scene.segments[2].to = {0, 0, kAxisLength};
  for (int n = 0; n < 3; ++n) scene.colours[n] = White;
}

void OpenScene(Scene3D& scene) {
  ResetScene(scene);
  scene.maxX = scene.maxY = scene.maxZ = 0;
  scene.minX = scene.minY = scene.minZ = 0;
}

void AddSceneVector(double x, double y, double z, uint8_t colour, Scene3D& scene) {
  if (scene.count >= kMaxSceneSegments) return;
  const ScenePoint end{-x, y, z};
  scene.segments[scene.count] = {{}, end};
  scene.colours[scene.count] = colour;
  ++scene.count;
  Widen(end.x, scene.maxX, scene.minX);
  Widen(end.y, scene.maxY, scene.minY);
  Widen(end.z, scene.maxZ, scene.minZ);
}

void FitScene(Scene3D& scene) {
  scene.scaleX = Scale(scene.maxX, scene.minX);
  scene.scaleY = Scale(scene.maxY, scene.minY);
  scene.scaleZ = Scale(scene.maxZ, scene.minZ);
  // The axes, at indexes 0 to 2, keep their length. A second call would scale the ends again, as
  // the extents are not updated.
  for (int n = 3; n < scene.count; ++n) {
    ScenePoint& end = scene.segments[n].to;
    end.x *= scene.scaleX;
    end.y *= scene.scaleY;
    end.z *= scene.scaleZ;
  }
}

double DegreesToRadians(double degrees) { return static_cast<double>(kPi * degrees / 180); }

void RotateAboutY(int degrees, Scene3D& scene) {
  TurnScene(scene, degrees, [](ScenePoint& p, Extended c, Extended s) {
    // The copy keeps the old x for the z line. At 90 degrees the user's X axis, ending at (-100,
    // 0, 0), turns to about (0, 0, -100), away from the viewer.
    const ScenePoint was = p;
    p.x = static_cast<double>(c * was.x - s * was.z);
    p.z = static_cast<double>(s * was.x + c * was.z);
  });
}

void RotateAboutX(int degrees, Scene3D& scene) {
  TurnScene(scene, degrees, [](ScenePoint& p, Extended c, Extended s) {
    const ScenePoint was = p;
    p.y = static_cast<double>(c * was.y - s * was.z);
    p.z = static_cast<double>(s * was.y + c * was.z);
  });
}

bool ProjectPoint(const ScenePoint& point, int& x, int& y) {
  // Negative for points in front of the eye, which flips both signs: (-50, 50, 0) has depth -150
  // and lands at (193, 67), right of and above the centre (160, 100).
  const Extended depth = point.z - kEyeZ;
  if (depth == 0) return false;
  return Round(kPictureDistance * point.x / depth + kCentreX, x) &&
         Round(kPictureDistance * point.y / depth + kCentreY, y);
}

void ProjectSegment(FrameBuffer& frame, const SceneSegment& segment, uint8_t colour) {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // If either end cannot be placed, the whole segment is left out and the draw colour stays as it
  // was.
  if (!ProjectPoint(segment.from, x1, y1) || !ProjectPoint(segment.to, x2, y2)) return;
  frame.SetDrawColour(colour);
  frame.BufferLine(x1, y1, x2, y2);
}

void DrawScene(FrameBuffer& frame, const Scene3D& scene) { DrawSegments(frame, scene, false); }

void EraseScene(FrameBuffer& frame, const Scene3D& scene) { DrawSegments(frame, scene, true); }

}  // namespace zyrak

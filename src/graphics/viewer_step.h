// One step of the wire-frame viewer: wait for a key, then erase, turn and
// redraw the scene, and let the step last at least 50 ticks from the moment
// the key was seen.
#pragma once

#include <array>
#include <cstdint>

#include "graphics/frame_buffer.h"
#include "graphics/scene3d.h"

namespace zyrak {

// Held keys by scan code: entry s is non-zero while the key with scan code s
// is down.
using KeyDownTable = KeyStateTable;

namespace viewer_scan {
inline constexpr uint8_t kEsc = 1, kEnter = 28, kSpace = 57, kUp = 72, kLeft = 75, kRight = 77, kDown = 80;
}

enum class ViewerKey { None, Up, Down, Left, Right, Leave };

// The key a step acts on when several are held: leaving beats any arrow,
// Right beats Left, Left beats Down, Down beats Up.
ViewerKey PickViewerKey(const KeyDownTable& down);

inline constexpr int kViewerTurnDegrees = 5;
inline constexpr uint16_t kViewerStepTicks = 50;

// Erases the scene as it stands, turns it for `key` (Up and Down about x,
// Right and Left about y, leaving not at all) and draws it again.
void TurnViewerScene(Scene3D& scene, FrameBuffer& frame, ViewerKey key);

// What a step needs of the platform while the viewer runs.
class ViewerServices {
 public:
  virtual ~ViewerServices() = default;
  // The frame buffer on the screen.
  virtual void ShowPicture() = 0;
  // The key states now. The step calls it until a key is held; it may wait a
  // little for a change before it returns.
  virtual const KeyDownTable& PollKeys() = 0;
  virtual void ResetTicks() = 0;
  // Returns once the tick counter has reached `ticks`.
  virtual void WaitTicks(uint16_t ticks) = 0;
};

// Draws and shows the scene, waits for a key, erases, turns, draws and shows
// it again, and waits out the step. True when the key meant leave.
bool ViewerStep(Scene3D& scene, FrameBuffer& frame, ViewerServices& services);

}  // namespace zyrak

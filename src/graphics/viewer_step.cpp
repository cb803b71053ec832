/*
 * Turns one held key into one 5-degree turn of the scene, drawn into the frame buffer and shown. A
 * key that stays down is seen again by the next step, so the scene keeps turning.
 */
#include "graphics/viewer_step.h"

namespace zyrak {

ViewerKey PickViewerKey(const KeyDownTable& down) {
  using namespace viewer_scan;
  // Each later hit replaces an earlier one.
  ViewerKey key = ViewerKey::None;
  if (down[kUp]) key = ViewerKey::Up;
  if (down[kDown]) key = ViewerKey::Down;
  if (down[kLeft]) key = ViewerKey::Left;
  if (down[kRight]) key = ViewerKey::Right;
  if (down[kEsc] || down[kEnter] || down[kSpace]) key = ViewerKey::Leave;
  return key;
}

void TurnViewerScene(Scene3D& scene, FrameBuffer& frame, ViewerKey key) {
  // Must precede the turn, as the old lines can only be blacked out at their old coordinates.
  EraseScene(frame, scene);
  switch (key) {
    case ViewerKey::Up:
      RotateAboutX(kViewerTurnDegrees, scene);
      break;
    case ViewerKey::Down:
      RotateAboutX(-kViewerTurnDegrees, scene);
      break;
    case ViewerKey::Right:
      RotateAboutY(kViewerTurnDegrees, scene);
      break;
    case ViewerKey::Left:
      RotateAboutY(-kViewerTurnDegrees, scene);
      break;
    case ViewerKey::None:
    case ViewerKey::Leave:
      break;
  }
  DrawScene(frame, scene);
}

bool ViewerStep(Scene3D& scene, FrameBuffer& frame, ViewerServices& services) {
  DrawScene(frame, scene);
  services.ShowPicture();
  ViewerKey key = ViewerKey::None;
  while (key == ViewerKey::None) key = PickViewerKey(services.PollKeys());
  // Counting starts after the key is seen, so drawing time is part of the 50 ticks but waiting for
  // a key is not.
  services.ResetTicks();
  TurnViewerScene(scene, frame, key);
  services.ShowPicture();
  services.WaitTicks(kViewerStepTicks);
  return key == ViewerKey::Leave;
}

}  // namespace zyrak

// The wire-frame viewer as a whole: the key states and the tick counter it
// runs on, opening the scene, the steps until a leave key, and closing.
#pragma once

#include <optional>

#include "graphics/frame_buffer.h"
#include "graphics/scene3d.h"
#include "graphics/viewer_step.h"
#include "platform/backend.h"
#include "shell/program.h"

namespace zyrak {

// The key states and the fast tick counter, on only while the viewer runs.
// Whatever is still on at the end of the run is switched off then.
class ViewerDevices : public ProgramState {
 public:
  ~ViewerDevices() override;

  bool keyHookInstalled() const { return keys_ != nullptr; }
  bool fastTicksOn() const { return ticks_.has_value(); }

 private:
  friend void InstallKeyHook(Program& program);
  friend void RemoveKeyHook(Program& program);
  friend void StartFastTicks(Program& program);
  friend void StopFastTicks(Program& program);
  friend class BackendViewerServices;

  KeyStates* keys_ = nullptr;
  std::optional<TickCounter> ticks_;
};

// Keys are read as held or released until RemoveKeyHook; nothing pressed
// meanwhile reaches the text screens.
void InstallKeyHook(Program& program);
void RemoveKeyHook(Program& program);
// The tick counter of about one tick a millisecond that paces the steps.
void StartFastTicks(Program& program);
void StopFastTicks(Program& program);

// The viewer's step services over the program's back-end.
class BackendViewerServices : public ViewerServices {
 public:
  // How long one poll waits for a key state to change. With nothing held
  // the viewer has nothing to do until a key comes (or a resize, which ends
  // the wait as well), so it sleeps; the minute only bounds a wait that
  // nothing ends.
  static constexpr int kPollWaitMs = 60'000;

  explicit BackendViewerServices(Program& program);
  void ShowPicture() override;
  const KeyDownTable& PollKeys() override;
  void ResetTicks() override;
  void WaitTicks(uint16_t ticks) override;

 private:
  Program& program_;
  ViewerDevices& devices_;
};

// Fast ticks and the key hook on, then the scene's axes alone with no extents.
void OpenViewerScene(Program& program, Scene3D& scene);
// Steps until the user asks to leave.
void RunViewer(Program& program, Scene3D& scene);
void RunViewer(Scene3D& scene, FrameBuffer& frame, ViewerServices& services);
// The text screen back (empty until the caller restores it), the fast ticks
// and the key hook off, in that order.
void CloseViewer(Program& program);

}  // namespace zyrak

/*
 * Switches the viewer's key states and tick counter on and off and runs steps between the two.
 * OpenViewerScene has to come before RunViewer, since the step services refuse to be built unless
 * both devices are on. ViewerDevices holds what is on, shared through the program's state.
 */
#include "graphics/space_viewer.h"

#include <stdexcept>

namespace zyrak {

ViewerDevices::~ViewerDevices() {
  // An exception leaving a destructor would end the process, so it is swallowed here.
  try {
    if (keys_ != nullptr) keys_->StopKeyStates();
  } catch (...) {  // the run is ending: nothing left to tell
  }
}

void InstallKeyHook(Program& program) {
  ViewerDevices& devices = program.State<ViewerDevices>();
  KeyStates& keys = program.console.backend();
  keys.StartKeyStates();
  // Recorded only once the start has succeeded, so a start that throws leaves nothing to stop.
  devices.keys_ = &keys;
}

void RemoveKeyHook(Program& program) {
  ViewerDevices& devices = program.State<ViewerDevices>();
  if (devices.keys_ == nullptr) return;
  // Cleared before the stop, so if that throws the destructor does not try again.
  devices.keys_ = nullptr;
  program.console.backend().StopKeyStates();
}

void StartFastTicks(Program& program) {
  program.State<ViewerDevices>().ticks_.emplace(program.console.backend());
}

void StopFastTicks(Program& program) { program.State<ViewerDevices>().ticks_.reset(); }

BackendViewerServices::BackendViewerServices(Program& program)
    : program_(program), devices_(program.State<ViewerDevices>()) {
  if (devices_.keys_ == nullptr || !devices_.ticks_) throw std::logic_error("the viewer is not open");
}

void BackendViewerServices::ShowPicture() { zyrak::ShowPicture(program_); }

const KeyDownTable& BackendViewerServices::PollKeys() { return devices_.keys_->PollKeyStates(kPollWaitMs); }

void BackendViewerServices::ResetTicks() { devices_.ticks_->ResetTicks(); }

void BackendViewerServices::WaitTicks(uint16_t ticks) { devices_.ticks_->WaitTicks(ticks); }

void OpenViewerScene(Program& program, Scene3D& scene) {
  StartFastTicks(program);
  InstallKeyHook(program);
  OpenScene(scene);
}

void RunViewer(Scene3D& scene, FrameBuffer& frame, ViewerServices& services) {
  while (!ViewerStep(scene, frame, services)) {
  }
}

void RunViewer(Program& program, Scene3D& scene) {
  BackendViewerServices services(program);
  RunViewer(scene, program.State<FrameBuffer>(), services);
}

void CloseViewer(Program& program) {
  LeavePictureMode(program);
  StopFastTicks(program);
  RemoveKeyHook(program);
}

}  // namespace zyrak

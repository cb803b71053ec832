// The window back-end on SDL2, as the window's own tests and benchmark
// drive it: an event pump and a blit over the shared pixel display and key
// model, whose loop can be run a step at a time.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/pixels/console_font.h"
#include "platform/pixels/key_state_model.h"
#include "platform/pixels/pixel_display.h"
#include "platform/window/window_backend.h"

namespace zyrak {

class SdlWindowBackend final : public WindowBackend {
 public:
  struct Options {
    int scale = 0;  // of the frame at the start; 0: the largest that fits the screen
    bool hidden = false;
  };
  SdlWindowBackend(const ConsoleFont& font, Options options);
  ~SdlWindowBackend() override;
  SdlWindowBackend(const SdlWindowBackend&) = delete;
  SdlWindowBackend& operator=(const SdlWindowBackend&) = delete;

  void Run(const std::function<void()>& program) override;

  // The program's side; any thread but the window's.
  void Show(const TextScreen& screen) override;
  void ShowPicture(const Picture& picture) override;
  void LeavePicture() override;
  Key WaitKey() override;
  bool KeyWaiting() override;
  uint64_t Milliseconds() override;
  void Delay(int milliseconds) override;
  // Presses and releases as the keyboard reports them; a key's repeats are
  // not presses.
  void StartKeyStates() override;
  const KeyStateTable& PollKeyStates(int waitMs) override;
  void StopKeyStates() override;

  // The window's side (Run does these; tests call them on their own).
  // Handles the events that have come and draws what changed, without
  // waiting; then for `milliseconds` more, waiting for events meanwhile.
  void HandlePendingEvents();
  void HandleEventsFor(int milliseconds);
  // The frame last drawn, as 0xFFRRGGBB, and its size.
  const std::vector<uint32_t>& frame() const { return display_.frame(); }
  FrameSize frameSize() const { return display_.frameSize(); }
  // How often the wait for the window's events has returned.
  uint64_t wakeUps() const { return wakeUps_; }

 private:
  struct Sdl;
  // Handles events until `deadline` (milliseconds; none: no limit) or until
  // `enough` says so, redrawing as the screen and the blinking change.
  void HandleEventsUntil(std::optional<uint64_t> deadline, const std::function<bool()>& enough);
  void Handle(const void* event);
  void HandleKey(const void* event);
  // Wakes the window's loop for a new screen or picture.
  void Wake();
  // Hands the display what the program showed since, draws the frame anew
  // if it changed, and presents it then (or always).
  void Redraw(bool present = false);
  void Present();
  // Fits the frame to the window's size.
  void Layout();
  [[noreturn]] void EndRun();

  // The window's side alone.
  std::unique_ptr<Sdl> sdl_;
  PixelDisplay display_;
  uint64_t startMs_ = 0;
  uint32_t wakeEvent_ = 0;
  uint64_t screensTaken_ = 0, picturesTaken_ = 0;
  bool dropText_ = false;  // the text of a key that was dropped or used
  uint64_t wakeUps_ = 0;

  // Shared by both sides, under mutex_.
  std::mutex mutex_;
  std::condition_variable changed_;  // a key came, or the key states changed
  std::atomic<bool> wakePending_{false};
  struct Handed {  // what the program showed last, and how many it showed
    std::optional<TextScreen> screen;
    std::optional<Picture> picture;
    uint64_t screens = 0, pictures = 0;
  } handed_;
  bool finished_ = false;  // the program has returned
  KeyStateModel keyboard_;

  // The program's side alone.
  KeyStateTable polled_{};
};

}  // namespace zyrak

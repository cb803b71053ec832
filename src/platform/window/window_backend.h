// The back-end of a window of its own (SDL2): the text screen as the VGA
// shows it (80 x 25 cells of 8 x 16 pixels, its palette, blinking text and
// the blinking underline cursor), pictures pixel for pixel, both in one 4 : 3
// frame at the largest whole scale that fits the window (letterboxed in
// black), and the keyboard's real presses and releases for the key states.
// Alt+Enter toggles full screen. Closing the window ends the run with
// status 0, as "End program" does.
//
// The window lives on the thread that opened it, which Run turns into the
// window's own loop: it handles the window's events, draws, and keeps the
// blinking going, sleeping while nothing blinks and nothing comes. The
// program runs on a thread of its own meanwhile, so the window stays alive
// (and a notice blinks) while the program computes. The program's calls
// only hand over screens and take keys.
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/terminal/held_keys.h"
#include "platform/window/console_font.h"
#include "platform/window/frame_renderer.h"

namespace zyrak {

// There is no window to run in (no display, or no console font).
struct WindowUnavailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class WindowBackend : public Backend {
 public:
  struct Options {
    int scale = 0;  // of the frame at the start; 0: the largest that fits the screen
    bool hidden = false;
  };
  // Opens the window with the first console font of kConsoleFontPaths.
  // Throws WindowUnavailable when it cannot.
  WindowBackend();
  WindowBackend(const ConsoleFont& font, Options options);
  ~WindowBackend() override;
  WindowBackend(const WindowBackend&) = delete;
  WindowBackend& operator=(const WindowBackend&) = delete;

  // Runs `program` on a thread of its own and the window's loop on this
  // one until the program returns (an exception it throws comes out here).
  void Run(const std::function<void()>& program);

  // The program's side; any thread but the window's.
  void Show(const TextScreen& screen) override;
  void ShowPicture(const Picture& picture) override;
  void LeavePicture() override;
  Key WaitKey() override;
  bool KeyWaiting() override;
  uint64_t Milliseconds() override;
  void Delay(int milliseconds) override;
  // Presses and releases as the keyboard reports them; a key's repeats are
  // not presses. Keys held when the key states stop type nothing until they
  // have been released.
  void StartKeyStates() override;
  const KeyStateTable& PollKeyStates(int waitMs) override;
  void StopKeyStates() override;

  // The window's side (Run does these; tests call them on their own).
  // Handles the events that have come and draws what changed, without
  // waiting; then for `milliseconds` more, waiting for events meanwhile.
  void HandlePendingEvents();
  void HandleEventsFor(int milliseconds);
  // The frame last drawn, 640 scale x 480 scale pixels as 0xFFRRGGBB.
  const std::vector<uint32_t>& frame() const { return frame_; }
  int scale() const { return scale_; }
  // How often the wait for the window's events has returned.
  uint64_t wakeUps() const { return wakeUps_; }

 private:
  struct Sdl;
  // Handles events until `deadline` (milliseconds; none: no limit) or until
  // `enough` says so, redrawing as the screen and the blinking change.
  void HandleEventsUntil(std::optional<uint64_t> deadline, const std::function<bool()>& enough);
  void Handle(const void* event);
  // Wakes the window's loop for a new screen or picture.
  void Wake();
  // Draws the frame anew when what it shows has changed, and presents it.
  void Redraw(bool force = false);
  void Present();
  // Fits the frame to the window's size.
  void Layout();
  // The next moment the blinking changes the frame, if anything blinks.
  std::optional<uint64_t> NextBlink();
  [[noreturn]] void EndRun();

  // The window's side alone.
  std::unique_ptr<Sdl> sdl_;
  ConsoleFont font_;
  uint64_t startMs_ = 0;
  uint32_t wakeEvent_ = 0;
  struct Drawn {
    bool valid = false;
    bool picture = false;
    TextScreen screen;
    BlinkPhase phase;
  } drawn_;
  Picture textPixels_;
  std::vector<uint32_t> frame_;
  int scale_ = 1;
  bool dropText_ = false;  // the text of a key that was dropped or used
  uint64_t wakeUps_ = 0;

  // Shared by both sides, under mutex_.
  std::mutex mutex_;
  std::condition_variable changed_;  // a key came, or the key states changed
  std::atomic<bool> wakePending_{false};
  TextScreen latest_;
  bool haveScreen_ = false;
  std::optional<Picture> picture_;
  bool pictureChanged_ = false;  // since it was drawn
  bool finished_ = false;        // the program has returned
  std::deque<Key> keys_;
  bool keyStatesOn_ = false;
  HeldKeys held_;
  // Keys held down when the key states stopped, by SDL scan code: their
  // repeats are dropped until they are released.
  std::array<bool, 512> stale_{};
  std::array<bool, 512> down_{};  // by SDL scan code, as the events said

  // The program's side alone.
  KeyStateTable polled_{};
};

}  // namespace zyrak

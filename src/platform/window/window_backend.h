// The back-end of a window of its own (SDL2): the text screen as the VGA
// shows it (80 x 25 cells of 8 x 16 pixels, its palette, blinking text and
// the blinking underline cursor), pictures pixel for pixel, both in one 4 : 3
// frame as large as the window lets it be, and the keyboard's real presses
// and releases for the key states. Alt+Enter toggles full screen. Closing
// the window ends the run with status 0, as "End program" does.
//
// The window lives on the thread that opened it, which Run turns into the
// window's own loop: it handles the window's events, draws, and keeps the
// blinking going, sleeping while nothing blinks and nothing comes. The
// program runs on a thread of its own meanwhile, so the window stays alive
// (and a notice blinks) while the program computes.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>

#include "platform/backend.h"

namespace zyrak {

// There is no window to run in (no display, or no console font).
struct WindowUnavailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class WindowBackend : public Backend {
 public:
  // Runs `program` on a thread of its own and the window's loop on this
  // one until the program returns (an exception it throws comes out here).
  virtual void Run(const std::function<void()>& program) = 0;
};

// Opens the window, sized to the screen, with the first console font of
// kConsoleFontPaths. Throws WindowUnavailable when it cannot.
std::unique_ptr<WindowBackend> OpenWindow();

}  // namespace zyrak

// Which kind of picture a terminal gets: what the environment names (kitty's
// TERM, iTerm2's TERM_PROGRAM, ...) together with what the terminal answered.
#pragma once

#include <functional>

#include "platform/terminal/picture_output.h"
#include "platform/terminal/terminal_probe.h"

namespace zyrak {

struct EnvironmentPictures {
  bool kitty = false;
  bool iterm2 = false;
  bool sixel = false;
  bool multiplexer = false;  // tmux or screen: images do not get through
};

// A variable's value, or null where it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// What the environment variables say: the process's own, or `lookup`'s.
EnvironmentPictures DetectEnvironmentPictures();
EnvironmentPictures DetectEnvironmentPictures(const EnvironmentLookup& lookup);

// Kitty's protocol first, then iTerm2's, then sixel; symbols where there is
// none of them, and always inside tmux or screen.
PictureMode ChoosePictureMode(const EnvironmentPictures& environment, const TerminalReplies& replies);

}  // namespace zyrak

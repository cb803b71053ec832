// Which kind of picture a terminal gets: what the environment names (kitty's
// TERM, iTerm2's TERM_PROGRAM, ...) together with what the terminal answered.
#pragma once

#include "platform/terminal/picture_output.h"
#include "platform/terminal/terminal_probe.h"

namespace zyrak {

struct EnvironmentPictures {
  bool kitty = false;
  bool iterm2 = false;
  bool sixel = false;
  bool multiplexer = false;  // tmux or screen: images do not get through
};

// What the environment variables say.
EnvironmentPictures DetectEnvironmentPictures();

// Kitty's protocol first, then iTerm2's, then sixel; symbols where there is
// none of them, and always inside tmux or screen.
PictureMode ChoosePictureMode(const EnvironmentPictures& environment, const TerminalReplies& replies);

}  // namespace zyrak

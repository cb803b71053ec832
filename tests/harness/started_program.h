// The whole program from start-up, with the help file that ships with it,
// past the title screen and the language menu: the main menu is on screen.
#pragma once

#include "screen_test.h"
#include "shell/program.h"

namespace zyrak::test {

class StartedProgram : public ScreenTest {
 public:
  explicit StartedProgram(Language language);
};

}  // namespace zyrak::test

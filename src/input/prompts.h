// The small questions that end or interrupt a calculator screen.
#pragma once

#include "shell/program.h"

namespace zyrak {

enum class PromptVariant { MainMenu, Submenu };

// "Stay here or go back?" at the bottom of a result screen: true to stay.
bool AfterResultPrompt(Program& program, PromptVariant variant);

// "Graphic (Y/N)?": true for yes.
bool GraphicPrompt(Program& program);

// "Press a key!" at the foot of the 640 x 480 picture, shown, then one key
// read whole (an extended key leaves nothing behind for the next reader).
void PressAKey(Program& program);

}  // namespace zyrak

#pragma once

#include "platform/backend.h"

namespace zyrak {

// The whole run, from start-up to "End program", on any back-end.
void RunProgram(Backend& backend);

// Sets up the terminal, runs the program and gives the terminal back.
// Returns the exit code (always 0).
int RunOnTerminal();

}  // namespace zyrak

#pragma once

#include <cstddef>

#include "platform/backend.h"
#include "shell/program.h"

namespace zyrak {

// Bytes the start-up memory check demands.
inline constexpr size_t kRequiredMemory = 65000;

// Free memory the system reports for this process.
size_t AvailableMemory();

// The whole run on a Program, from start-up to "End program".
void RunZyrak(Program& program, size_t availableMemory);

// Builds the Program and runs it on a back-end.
void RunProgram(Backend& backend);

}  // namespace zyrak

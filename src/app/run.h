#pragma once

#include <cstddef>

#include "platform/backend.h"
#include "shell/program.h"

namespace zyrak {

// Bytes the start-up memory check demands.
inline constexpr size_t kRequiredMemory = 65000;

// Free memory the system reports for this process.
size_t AvailableMemory();

// The whole run, from start-up to "End program", on a Program the caller
// built, with `availableMemory` as the free memory the start-up check sees
// (the tests run it so).
void RunOnProgram(Program& program, size_t availableMemory);

// Builds a Program on the back-end and runs it with the memory the system
// reports (main runs it so).
void RunOnBackend(Backend& backend);

}  // namespace zyrak

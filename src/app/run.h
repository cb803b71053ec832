#pragma once

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>

#include "app/locale_language.h"
#include "linalg/store_file.h"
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

// Opens the file of --matrices for the run: locked, read and checked, into
// `matrices`. Nothing when it is; else the exit status, after a line on `err`
// in `language` that names the file, or a line for each mistake in it (with
// its line and column).
std::optional<int> OpenStoreFile(const std::string& path, StoreFile& matrices, std::ostream& err,
                                 Language language = LanguageOfEnvironment());

// Builds a Program on the back-end, with the store in `matrices` when it has
// a file, and runs it with the memory the system reports (main runs it so).
void RunOnBackend(Backend& backend, StoreFile& matrices);

}  // namespace zyrak

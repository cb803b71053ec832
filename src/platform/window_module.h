// The window lives in a module of its own (zyrak-window.so, with SDL2), so
// that the program in a terminal loads no window library: the module is
// opened only when a window is asked for. It is looked for beside the
// program first (the build folder), then in the installed module folder
// (/usr/lib/<triplet>/zyrak/, named from the program's folder).
#pragma once

#include <cstddef>
#include <string>

#include "platform/backend.h"

namespace zyrak {

// The program, run on the window's back-end.
using WindowProgram = void (*)(Backend& backend, void* context);

// The module's one entry point, named kWindowEntryName: opens the window,
// runs `program` on it until it returns, and returns 0; when no window can
// open, returns 1 with the reason (NUL-terminated) in `reason`.
using WindowEntry = int (*)(WindowProgram program, void* context, char* reason, size_t reasonSize);
inline constexpr const char* kWindowEntryName = "zyrak_window_run";
inline constexpr const char* kWindowModuleFile = "zyrak-window.so";
// The Debian package that holds the module, and the one that holds SDL2.
inline constexpr const char* kWindowPackage = "zyrak-window";
inline constexpr const char* kSdlPackage = "libsdl2-2.0-0";

// How RunInWindow ended.
struct WindowOutcome {
  enum class Kind {
    Ran,          // the program ran in the window
    NoModule,     // zyrak-window.so is nowhere
    NoSdl,        // the module is there, but SDL2 is not
    Unavailable,  // the module is there but opened no window; `reason` says why
  };
  Kind kind = Kind::Ran;
  std::string reason;
};

// Opens the window module (beside the program, then in `installedFolder`,
// relative to the program's folder unless it is absolute) and runs
// `program` in the window.
WindowOutcome RunInWindow(WindowProgram program, void* context, const std::string& installedFolder);

}  // namespace zyrak

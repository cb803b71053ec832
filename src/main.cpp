/*
 * Picks what the program runs on and turns the outcome into an exit status. The command line is
 * settled first, then the matrix file is opened, so that their errors reach the standard streams
 * before a window or the terminal screen is taken over. A window that was not asked for falls back
 * to the terminal when it cannot open.
 */
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/locale_language.h"
#include "app/run.h"
#include "app/start_messages.h"
#include "platform/terminal/terminal_backend.h"
#include "platform/terminal/terminal_info.h"
#include "platform/window_module.h"

namespace {

// Started from a desktop (standard input no terminal, a display there), the
// program opens its window by itself.
bool StartedFromDesktop() {
  return isatty(STDIN_FILENO) == 0 &&
         (std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr);
}

void RunProgramInWindow(zyrak::Backend& window, void* matrices) {
  // The pointer must be the StoreFile that main hands to RunInWindow, since the cast checks
  // nothing.
  zyrak::RunOnBackend(window, *static_cast<zyrak::StoreFile*>(matrices));
}

}  // namespace

int main(int argc, char** argv) {
  const zyrak::Language language = zyrak::LanguageOfEnvironment();
  // With an argc of 0 there is no program name to skip, and both ends of the range coincide. The
  // views point into argv, which outlives them.
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  zyrak::CommandLineOptions options;
  if (const auto status = zyrak::HandleCommandLine(arguments, options, std::cout, std::cerr, language))
    return *status;
  if (options.terminalInfo) return zyrak::PrintTerminalInfo(std::cout);
  zyrak::StoreFile matrices;
  if (!options.matricesFile.empty())
    if (const auto status = zyrak::OpenStoreFile(options.matricesFile, matrices, std::cerr)) return *status;
  if (options.window || StartedFromDesktop()) {
    const zyrak::WindowOutcome outcome =
        zyrak::RunInWindow(RunProgramInWindow, &matrices, ZYRAK_MODULE_FOLDER);
    if (outcome.kind == zyrak::WindowOutcome::Kind::Ran) return 0;
    std::fprintf(stderr, "%s\n", zyrak::WindowRefusal(language, outcome, options.window).c_str());
    // An explicit request for a window ends here; a start from the desktop goes on to the
    // terminal.
    if (options.window) return 1;
  }
  try {
    // Declared inside the try, so that an exception from the run destroys the backend before the
    // message is printed.
    zyrak::TerminalBackend terminal;
    zyrak::RunOnBackend(terminal, matrices);
  } catch (const zyrak::TerminalUnavailable& error) {
    std::fprintf(stderr, "%s\n", zyrak::CannotStart(language, error.what()).c_str());
    return 1;
  }
  return 0;
}

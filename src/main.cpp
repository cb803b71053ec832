#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/run.h"
#include "platform/terminal/terminal_backend.h"
#include "platform/terminal/terminal_info.h"
#ifdef ZYRAK_HAVE_WINDOW
#include "platform/window/window_backend.h"
#endif

#ifdef ZYRAK_HAVE_WINDOW
namespace {

// Started from a desktop (standard input no terminal, a display there), the
// program opens its window by itself.
bool StartedFromDesktop() {
  return isatty(STDIN_FILENO) == 0 &&
         (std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr);
}

}  // namespace
#endif

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  zyrak::CommandLineOptions options;
  if (const auto status = zyrak::HandleCommandLine(arguments, options, std::cout, std::cerr)) return *status;
  if (options.terminalInfo) return zyrak::PrintTerminalInfo(std::cout);
  zyrak::StoreFile matrices;
  if (!options.matricesFile.empty())
    if (const auto status = zyrak::OpenStoreFile(options.matricesFile, matrices, std::cerr)) return *status;
#ifdef ZYRAK_HAVE_WINDOW
  if (options.window || StartedFromDesktop()) {
    try {
      const std::unique_ptr<zyrak::WindowBackend> window = zyrak::OpenWindow();
      window->Run([&] { zyrak::RunOnBackend(*window, matrices); });
      return 0;
    } catch (const zyrak::WindowUnavailable& error) {
      std::fprintf(stderr, "zyrak: cannot start%s: %s\n", options.window ? "" : " a window", error.what());
      if (options.window) return 1;
    }
  }
#else
  if (options.window) {
    std::fprintf(stderr, "zyrak: cannot start: this zyrak was built without the window (SDL2)\n");
    return 1;
  }
#endif
  try {
    zyrak::TerminalBackend terminal;
    zyrak::RunOnBackend(terminal, matrices);
  } catch (const zyrak::TerminalUnavailable& error) {
    std::fprintf(stderr, "zyrak: cannot start: %s\n", error.what());
    return 1;
  }
  return 0;
}

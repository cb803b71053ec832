#include <cstdio>
#include <iostream>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/run.h"
#include "platform/terminal/terminal_backend.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  zyrak::CommandLineOptions options;
  if (const auto status = zyrak::HandleCommandLine(arguments, options, std::cout, std::cerr)) return *status;
  zyrak::StoreFile matrices;
  if (!options.matricesFile.empty())
    if (const auto status = zyrak::OpenStoreFile(options.matricesFile, matrices, std::cerr)) return *status;
  try {
    zyrak::TerminalBackend terminal;
    zyrak::RunOnBackend(terminal, matrices);
  } catch (const zyrak::TerminalUnavailable& error) {
    std::fprintf(stderr, "zyrak: cannot start: %s\n", error.what());
    return 1;
  }
  return 0;
}

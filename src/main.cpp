#include <cstdio>
#include <iostream>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/run.h"
#include "platform/terminal/terminal_backend.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const zyrak::CommandLine line = zyrak::HandleCommandLine(arguments, std::cout, std::cerr);
  if (line.exitStatus) return *line.exitStatus;
  zyrak::StoreFile matrices;
  if (!line.matricesFile.empty())
    if (const auto status = zyrak::OpenStoreFile(line.matricesFile, matrices, std::cerr)) return *status;
  try {
    zyrak::TerminalBackend terminal;
    zyrak::RunOnBackend(terminal, matrices);
  } catch (const zyrak::TerminalUnavailable& error) {
    std::fprintf(stderr, "zyrak: cannot start: %s\n", error.what());
    return 1;
  }
  return 0;
}

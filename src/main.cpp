#include <cstdio>

#include "app/run.h"
#include "platform/terminal/terminal_backend.h"

int main() {
  try {
    zyrak::TerminalBackend terminal;
    zyrak::RunOnBackend(terminal);
  } catch (const zyrak::TerminalUnavailable& error) {
    std::fprintf(stderr, "zyrak: %s\n", error.what());
  }
  return 0;
}

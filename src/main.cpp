#include "app/run.h"
#include "platform/terminal/terminal_backend.h"

int main() {
  zyrak::TerminalBackend terminal;
  zyrak::RunProgram(terminal);
  return 0;
}

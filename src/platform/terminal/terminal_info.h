// zyrak --terminal-info: asks the terminal what it can do, as the program
// does at start-up, and prints the capabilities record with the clue that
// decided each field, and every reply that came. The first thing to ask for
// in a bug report about a terminal.
#pragma once

#include <ostream>

namespace zyrak {

// Asks on standard input and output (where they are a terminal) and prints
// to `out`; the exit status.
int PrintTerminalInfo(std::ostream& out);

}  // namespace zyrak

// zyrak --terminal-info: asks the terminal what it can do, as the program
// does at start-up, and prints the capabilities record with the clue that
// decided each field, and every reply that came. The first thing to ask for
// in a bug report about a terminal.
#pragma once

#include <ostream>

namespace zyrak {

// Asks the controlling terminal (where there is one) and prints to `out`,
// which may be a file; the exit status.
int PrintTerminalInfo(std::ostream& out);

}  // namespace zyrak

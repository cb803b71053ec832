// The matrix store handed out as a matrix file, and a matrix file read into
// it while the program runs (the page's "Download matrices" and "Open a
// matrix file"), with the same reader and writer as the store's own file.
#pragma once

#include <string>
#include <string_view>

#include "shell/program.h"

namespace zyrak {

// The store as a matrix file, laid out as its own file is.
std::string StoreAsMatrixFile(Program& program);

struct OpenedMatrixFile {
  bool refused = false;
  std::string message;  // in the run's language
};

// Reads `text` as a matrix file: its matrices go into their slots (the
// others keep theirs) and the store tells of the change, so that its own
// file keeps them too. A refusal names the line and the column of each
// mistake (or says the file is too long to be one), and leaves the store as
// it was.
OpenedMatrixFile OpenMatrixFile(Program& program, std::string_view text);

}  // namespace zyrak

// The file the matrix store lives in for a run (zyrak --matrices FILE).
#pragma once

#include <memory>

#include "linalg/matrix_file.h"
#include "platform/kept_file.h"
#include "shell/program.h"

namespace zyrak {

struct StoreFile : ProgramState {
  std::unique_ptr<KeptFile> file;  // none: the store lives in memory only
  MatrixDocument document;         // the file as last read or written
};

// Fills the store from the file, if there is one, and has every change of
// the store written to it at once. A write that fails shows why in LightRed
// for two seconds and leaves the store as it is in memory; the next change
// writes it all again.
void ConnectStoreFile(Program& program);

}  // namespace zyrak

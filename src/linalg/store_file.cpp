#include "linalg/store_file.h"

#include <string_view>

#include "shell/heading.h"

namespace zyrak {
namespace {

// Free on the entry screen after its last field and on the slot choice of
// the save dialog, the two places where the store changes.
constexpr int kMessageRow = 20;

struct StoreFileTexts {
  std::string_view diskFull, readOnly, other;
};

constexpr StoreFileTexts kStoreFileTexts[2] = {
    {.diskFull = "The matrix file could not be written: the disk is full.",
     .readOnly = "The matrix file could not be written: its folder is read-only.",
     .other = "The matrix file could not be written."},
    {.diskFull = "Matrixfilen kunne ikke skrives: disken er fuld.",
     .readOnly = "Matrixfilen kunne ikke skrives: mappen er skrivebeskyttet.",
     .other = "Matrixfilen kunne ikke skrives."},
};

void WriteStore(Program& program) {
  StoreFile& link = program.State<StoreFile>();
  MatrixDocument written = WriteMatrixFile(link.document, program.State<MatrixStore>());
  const std::optional<WriteFailure> failure = link.file->Replace(written.Text());
  if (!failure) {
    // What was written is the layout the next write keeps.
    link.document = std::move(written);
    return;
  }
  const StoreFileTexts& t = TextsFor(program, kStoreFileTexts);
  const std::string_view message = failure->kind == WriteFailure::Kind::DiskFull   ? t.diskFull
                                   : failure->kind == WriteFailure::Kind::ReadOnly ? t.readOnly
                                                                                   : t.other;
  Console& console = program.console;
  const bool cursor = console.CursorVisible();
  console.TextBackground(Blue);
  FlashMessage(console, kMessageRow, message);
  if (!cursor) console.HideCursor();
}

}  // namespace

void ConnectStoreFile(Program& program) {
  StoreFile& link = program.State<StoreFile>();
  if (!link.file) return;
  MatrixStore& store = program.State<MatrixStore>();
  FillStore(link.document, store);
  store.OnChange([&program] { WriteStore(program); });
}

}  // namespace zyrak

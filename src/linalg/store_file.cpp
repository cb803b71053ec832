/*
 * Ties the matrix store to its file for a run. ConnectStoreFile fills the store from the document
 * already read and hooks WriteStore to its changes; each change then merges the store into that
 * document and replaces the file. The StoreFile's document carries the layout from one write to
 * the next. Failures, and a save that went to another file name, come up as a brief message on the
 * screen.
 */
#include "linalg/store_file.h"

#include <cerrno>
#include <new>
#include <string>
#include <string_view>
#include <variant>

#include "platform/utf8.h"
#include "shell/heading.h"

namespace zyrak {
namespace {

// Free on the entry screen after its last field and on the slot choice of
// the save dialog, the two places where the store changes.
constexpr int kMessageRow = 20;

struct StoreFileTexts {
  std::string_view diskFull, readOnly, readOnlyFile, noMemory, other;
  // Around the name of the new file that the matrices went to.
  std::string_view movedBefore, movedAfter;
};

constexpr StoreFileTexts kStoreFileTexts[2] = {
    {.diskFull = "The matrix file could not be written: the disk is full.",
     .readOnly = "The matrix file could not be written: its folder is read-only.",
     .readOnlyFile = "The matrix file could not be written: the file is read-only.",
     .noMemory = "The matrix file could not be written: not enough memory.",
     .other = "The matrix file could not be written.",
     .movedBefore = "Another program changed the matrix file: saved to ",
     .movedAfter = " instead."},
    {.diskFull = "Matrixfilen kunne ikke skrives: disken er fuld.",
     .readOnly = "Matrixfilen kunne ikke skrives: mappen er skrivebeskyttet.",
     .readOnlyFile = "Matrixfilen kunne ikke skrives: filen er skrivebeskyttet.",
     .noMemory = "Matrixfilen kunne ikke skrives: ikke nok hukommelse.",
     .other = "Matrixfilen kunne ikke skrives.",
     .movedBefore = "Et andet program har ændret matrixfilen: gemt i ",
     .movedAfter = " i stedet."},
};

// The switch has no default, so a compiler can warn about a kind that is added but not listed;
// Other takes the general text after it.
std::string_view FailureText(const WriteFailure& failure, const StoreFileTexts& t) {
  switch (failure.kind) {
    case WriteFailure::Kind::DiskFull:
      return t.diskFull;
    case WriteFailure::Kind::ReadOnly:
      return t.readOnly;
    case WriteFailure::Kind::ReadOnlyFile:
      return t.readOnlyFile;
    case WriteFailure::Kind::NoMemory:
      return t.noMemory;
    case WriteFailure::Kind::Other:
      break;
  }
  return t.other;
}

// The message about the new file: its name without the folder, cut to fit
// the line.
std::string MovedText(const std::string& path, const StoreFileTexts& t) {
  // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
  const std::string_view name = std::string_view(path).substr(path.rfind('/') + 1);
  // The English texts take 50 and 9 characters, which leaves 80 - 2 - 59 = 19, and the name is cut
  // with a limit of 16. The subtraction is unsigned, so a language's two texts must stay below 78
  // characters together.
  const size_t room = kScreenColumns - 2 - Utf8Length(t.movedBefore) - Utf8Length(t.movedAfter);
  std::string text(t.movedBefore);
  text += VisibleText(name, room > 3 ? room - 3 : 1);
  text += t.movedAfter;
  return text;
}

void ShowMessage(Program& program, std::string_view message) {
  Console& console = program.console;
  const bool cursor = console.CursorVisible();
  console.TextBackground(Blue);
  FlashMessage(console, kMessageRow, message);
  // The screen that made the change may have had its cursor hidden, and gets it back that way.
  if (!cursor) console.HideCursor();
}

void WriteStore(Program& program) {
  StoreFile& link = program.State<StoreFile>();
  const StoreFileTexts& t = TextsFor(program, kStoreFileTexts);
  // Starts as a failure, so that success has to come from Replace.
  std::variant<Written, WriteFailure> result = WriteFailure{};
  try {
    MatrixDocument written = WriteMatrixFile(link.document, program.State<MatrixStore>());
    // The document is taken over after a successful write alone; after a failure the next change
    // starts again from the last layout that reached the file.
    result = link.file->Replace(written.Text());
    // What was written is the layout the next write keeps.
    if (std::holds_alternative<Written>(result)) link.document = std::move(written);
  } catch (const std::bad_alloc&) {
    // Running out of memory while building or writing the text becomes a message like the others
    // instead of ending the program.
    result = WriteFailure{WriteFailure::Kind::NoMemory, ENOMEM};
  }
  if (const auto* failure = std::get_if<WriteFailure>(&result))
    return ShowMessage(program, FailureText(*failure, t));
  const std::string& movedTo = std::get<Written>(result).movedTo;
  // An ordinary write stays silent, as an empty movedTo means the file kept its name.
  if (!movedTo.empty()) ShowMessage(program, MovedText(movedTo, t));
}

}  // namespace

void ConnectStoreFile(Program& program) {
  StoreFile& link = program.State<StoreFile>();
  if (!link.file) return;
  MatrixStore& store = program.State<MatrixStore>();
  // Filled before the hook is set, so that loading the matrices does not write the file straight
  // back.
  FillStore(link.document, store);
  store.OnChange([&program] { WriteStore(program); });
}

}  // namespace zyrak

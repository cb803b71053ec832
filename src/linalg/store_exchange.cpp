/*
 * Turns the matrix store into the text of a matrix file and takes such a text back in. Reading is
 * all or nothing: the store is touched after the whole text has been accepted, and each way out
 * returns a message for the user. The layout for writing comes from the StoreFile's document,
 * which opening another file does not replace.
 */
#include "linalg/store_exchange.h"

#include <variant>
#include <vector>

#include "linalg/store_file.h"

namespace zyrak {
namespace {

struct StoreExchangeTexts {
  std::string_view read, none, refused, itIs, line, column, unchanged;
};

constexpr StoreExchangeTexts kStoreExchangeTexts[2] = {
    {.read = "Read from the file: ",
     .none = "The file holds no matrices; nothing has changed.",
     .refused = "The file was not read: ",
     .itIs = "it is ",
     .line = "line ",
     .column = ", column ",
     .unchanged = ". The matrices are as they were."},
    {.read = "Læst fra filen: ",
     .none = "Filen har ingen matricer; intet er ændret.",
     .refused = "Filen blev ikke læst: ",
     .itIs = "den er ",
     .line = "linje ",
     .column = ", kolonne ",
     .unchanged = ". Matricerne er som før."},
};

}  // namespace

// Merges the store's matrices into the document last read or written and returns the text, leaving
// that document as it was.
std::string StoreAsMatrixFile(Program& program) {
  return WriteMatrixFile(program.State<StoreFile>().document, program.State<MatrixStore>()).Text();
}

OpenedMatrixFile OpenMatrixFile(Program& program, std::string_view text) {
  const StoreExchangeTexts& t = TextsFor(program, kStoreExchangeTexts);
  const std::string refused(t.refused);
  // Checked before the parser sees the text; a text of exactly the limit is still read.
  if (text.size() > kMatrixFileLimit)
    return {.refused = true,
            .message = refused + std::string(t.itIs) + std::string(MatrixFileTooLarge(program.language)) +
                       std::string(t.unchanged)};
  std::variant<MatrixDocument, std::vector<MatrixFileError>> read = ReadMatrixFile(text, program.language);
  if (const auto* mistakes = std::get_if<std::vector<MatrixFileError>>(&read)) {
    std::string message = refused;
    for (const MatrixFileError& error : *mistakes) {
      if (&error != &mistakes->front()) message += "; ";
      message += std::string(t.line) + std::to_string(error.line) + std::string(t.column) +
                 std::to_string(error.column) + ": " + error.what;
    }
    return {.refused = true, .message = message + std::string(t.unchanged)};
  }
  const MatrixDocument& document = std::get<MatrixDocument>(read);
  std::string letters;
  for (int k = 1; k <= kLetteredSlots; ++k) {
    // Slots count from 1 and the array from 0. A file with matrices A and C gives "A, C".
    if (!document.matrices[k - 1]) continue;
    if (!letters.empty()) letters += ", ";
    letters += SlotLetter(k);
  }
  // A valid file without matrices is no refusal, but it neither fills the store nor reports a
  // change.
  if (letters.empty()) return {.message = std::string(t.none)};
  MatrixStore& store = program.State<MatrixStore>();
  FillStore(document, store);
  // Reported once, after all matrices are in, so that the store's own file is written with the
  // complete set.
  store.Changed();
  return {.message = std::string(t.read) + letters + "."};
}

}  // namespace zyrak
